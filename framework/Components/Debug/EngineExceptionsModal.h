#pragma once

#include "framework/Components/GUI/Modal.h"
#include "platform/Core/EngineLog.h"

#include <string>

namespace Olvane::Engine
{

/// A dialog that shows an error or exception from the engine's log in its first text label, and closes with its first
/// button. It listens while its object is active and `App::DebugLevel` is above 0. The first message stays on display.
class EngineExceptionsModal : public Modal
{
public:
    /// The modal's `Data`.
    struct ExceptionData
    {
        std::string Condition;
        std::string StackTrace;
        LogType Type = LogType::Error;
    };

    bool HandleExceptions = false;
    bool HandleErrors = false;

    void Serialize(Archive& archive);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnActivated() override;

private:
    void HandleError(const LogMessage& message);
    bool Handles(LogType type) const;
    void Close();

    bool _isOpening = false;
};

} // namespace Olvane::Engine
