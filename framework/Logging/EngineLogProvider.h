#pragma once

#include "framework/Logging/ILoggerProvider.h"
#include "platform/Core/DefaultLogger.h"

namespace Olvane::Engine
{

/// Sends messages to the engine's log.
class EngineLogProvider : public ILoggerProvider
{
public:
    std::shared_ptr<ILogger> CreateLogger() override { return DefaultLogger::Shared(); }
    void Dispose() override {}
};

} // namespace Olvane::Engine
