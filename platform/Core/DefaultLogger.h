#pragma once

#include "platform/Core/ILogger.h"

namespace Olvane::Platform
{

/// The logger in front of `EngineLog`. A tag goes before the message, with a colon. While a log handler is set, that
/// receives the entries instead.
class DefaultLogger final : public ILogger
{
public:
    /// The running engine's one default logger.
    static std::shared_ptr<ILogger> Shared();

    bool IsLogTypeAllowed(LogType type) const override;
    void Write(const LogEntry& entry) override;
};

} // namespace Olvane::Platform
