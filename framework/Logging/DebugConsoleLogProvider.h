#pragma once

#include "framework/Logging/DebugConsoleLogger.h"
#include "framework/Logging/ILoggerProvider.h"

namespace Olvane::Engine
{

/// Sends messages to the in-game console.
class DebugConsoleLogProvider : public ILoggerProvider
{
public:
    std::shared_ptr<ILogger> CreateLogger() override { return std::make_shared<DebugConsoleLogger>(); }
    void Dispose() override {}
};

} // namespace Olvane::Engine
