#pragma once

#include "platform/Core/EngineLog.h"

#include <fmt/core.h>
#include <memory>
#include <string_view>

namespace Olvane::Platform
{

/// One call of a logger, whichever of its operations was used. It only borrows what it refers to.
struct LogEntry
{
    LogType type = LogType::Log;
    std::string_view tag;
    std::string_view message;
    const Object* context = nullptr;
    const std::exception* exception = nullptr;
};

/// Anything that log entries can be handed to.
class ILogHandler
{
public:
    virtual ~ILogHandler() = default;

    virtual void Write(const LogEntry& entry) = 0;
};

/// The many ways to log something. They all end in `Write`, which leaves an implementer just two operations.
class ILogger : public ILogHandler
{
public:
    const std::shared_ptr<ILogHandler>& LogHandler() const { return _logHandler; }
    void SetLogHandler(std::shared_ptr<ILogHandler> handler) { _logHandler = std::move(handler); }
    bool LogEnabled() const { return _logEnabled; }
    void SetLogEnabled(bool enabled) { _logEnabled = enabled; }
    LogType FilterLogType() const { return _filterLogType; }
    void SetFilterLogType(LogType type) { _filterLogType = type; }

    virtual bool IsLogTypeAllowed(LogType type) const = 0;

    void Log(LogType type, std::string_view message, const Object* context = nullptr);
    void Log(LogType type, std::string_view tag, std::string_view message, const Object* context = nullptr);
    void Log(std::string_view message);
    void Log(std::string_view tag, std::string_view message, const Object* context = nullptr);
    void LogWarning(std::string_view tag, std::string_view message, const Object* context = nullptr);
    void LogError(std::string_view tag, std::string_view message, const Object* context = nullptr);
    void LogException(const std::exception& exception, const Object* context = nullptr);

    /// `{0}` stands for the first argument.
    template <class... Args>
    void LogFormat(LogType type, const Object* context, std::string_view format, const Args&... args)
    {
        Log(type, fmt::format(fmt::runtime(format), args...), context);
    }

    template <class... Args>
    void LogFormat(LogType type, std::string_view format, const Args&... args)
    {
        Log(type, fmt::format(fmt::runtime(format), args...));
    }

protected:
    /// A filter lets through its own type and the graver ones, and always exceptions.
    bool PassesFilter(LogType type) const;

private:
    std::shared_ptr<ILogHandler> _logHandler;
    bool _logEnabled = true;
    LogType _filterLogType = LogType::Log;
};

} // namespace Olvane::Platform
