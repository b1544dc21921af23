#pragma once

#include "framework/Prelude.h"
#include "platform/Core/ILogger.h"

namespace Olvane::Engine
{

/// Writes entries into the console of `App`, without their tags, and drops them while there is none.
class DebugConsoleLogger : public ILogger
{
public:
    /// True whenever there is a console.
    bool IsLogTypeAllowed(LogType type) const override;
    void Write(const LogEntry& entry) override;
};

} // namespace Olvane::Engine
