/*
 * Registers a newly made provider for each kind of log and hands back the same factory, so that a
 * caller such as `App::InitLoggers` can go on using the result directly.
 */
#include "framework/Logging/LoggerFactoryExtensions.h"

#include "framework/Logging/DebugConsoleLogProvider.h"
#include "framework/Logging/EngineLogProvider.h"

namespace Olvane::Engine
{

LoggerFactory& LoggerFactoryExtensions::AddEngineLog(LoggerFactory& factory)
{
    factory.AddProvider(std::make_shared<EngineLogProvider>());
    return factory;
}

LoggerFactory& LoggerFactoryExtensions::AddDebugConsoleLog(LoggerFactory& factory)
{
    factory.AddProvider(std::make_shared<DebugConsoleLogProvider>());
    return factory;
}

} // namespace Olvane::Engine
