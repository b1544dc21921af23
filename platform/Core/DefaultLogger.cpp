/*
 * Filters log entries and passes on those that are allowed, either to the handler that was set or
 * to the engine's log. The shared instance is made on first request and then reused.
 */
#include "platform/Core/DefaultLogger.h"

#include "platform/Core/PerEngine.h"

namespace Olvane::Platform
{

std::shared_ptr<ILogger> DefaultLogger::Shared()
{
    auto& logger = PerEngine<std::shared_ptr<DefaultLogger>>();
    if (!logger)
        logger = std::make_shared<DefaultLogger>();
    return logger;
}

bool DefaultLogger::IsLogTypeAllowed(LogType type) const
{
    return LogEnabled() && PassesFilter(type);
}

void DefaultLogger::Write(const LogEntry& entry)
{
    if (!IsLogTypeAllowed(entry.type))
        return;

    // A handler gets the entry untouched. Otherwise an exception takes precedence over a tag, and
    // the tag "Net" with the message "down" becomes "Net: down".
    if (LogHandler())
        LogHandler()->Write(entry);
    else if (entry.exception != nullptr)
        EngineLog::WriteException(*entry.exception, entry.context);
    else if (entry.tag.empty())
        EngineLog::Write(entry.type, entry.message, entry.context);
    else
        EngineLog::Write(entry.type, fmt::format("{}: {}", entry.tag, entry.message), entry.context);
}

} // namespace Olvane::Platform
