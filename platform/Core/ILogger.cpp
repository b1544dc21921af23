/*
 * Reduces the various logging calls to one `LogEntry` for the virtual `Write`, and works out which
 * types a filter lets through. The shorter forms forward to the two general ones. Nothing is
 * filtered on the way, so an implementation of `Write` has to do that itself.
 */
#include "platform/Core/ILogger.h"

namespace Olvane::Platform
{

void ILogger::Log(LogType type, std::string_view message, const Object* context)
{
    Write({.type = type, .message = message, .context = context});
}

void ILogger::Log(LogType type, std::string_view tag, std::string_view message, const Object* context)
{
    Write({.type = type, .tag = tag, .message = message, .context = context});
}

void ILogger::Log(std::string_view message)
{
    Log(LogType::Log, message);
}

void ILogger::Log(std::string_view tag, std::string_view message, const Object* context)
{
    Log(LogType::Log, tag, message, context);
}

void ILogger::LogWarning(std::string_view tag, std::string_view message, const Object* context)
{
    Log(LogType::Warning, tag, message, context);
}

void ILogger::LogError(std::string_view tag, std::string_view message, const Object* context)
{
    Log(LogType::Error, tag, message, context);
}

void ILogger::LogException(const std::exception& exception, const Object* context)
{
    // The message is filled in as well, so a handler that ignores the exception still has its
    // text.
    Write({.type = LogType::Exception, .message = exception.what(), .context = context, .exception = &exception});
}

bool ILogger::PassesFilter(LogType type) const
{
    switch (_filterLogType)
    {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Warning:
        // This relies on the order of the enumerators. With the filter at `Warning`, errors,
        // asserts and warnings pass and `Log` does not; `Exception` has the highest value and so
        // needs its own test.
        return type <= _filterLogType || type == LogType::Exception;
    case LogType::Exception:
        return type == LogType::Exception;
    // This is the `Log` filter, which holds nothing back.
    default:
        return true;
    }
}

} // namespace Olvane::Platform
