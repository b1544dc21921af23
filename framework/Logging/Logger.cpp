/*
 * Passes entries on to loggers that are created once, in the constructor, so a provider added to
 * the factory later is not reached.
 */
#include "framework/Logging/Logger.h"

#include <algorithm>

namespace Olvane::Engine
{

Logger::Logger(const LoggerFactory& factory)
{
    for (const std::shared_ptr<ILoggerProvider>& provider : factory.Providers())
        _loggers.push_back(provider->CreateLogger());
}

bool Logger::IsLogTypeAllowed(LogType type) const
{
    // With no loggers at all this is true.
    return std::ranges::all_of(_loggers, [type](const auto& logger) { return logger->IsLogTypeAllowed(type); });
}

void Logger::Write(const LogEntry& entry)
{
    for (const std::shared_ptr<ILogger>& logger : _loggers)
        logger->Write(entry);
}

} // namespace Olvane::Engine
