/*
 * Turns texts and exceptions into log messages and raises them to whoever listens. The shorthand
 * calls go through `Write`, which meets `WriteException` in `Announce`, where the context's name
 * is added. The event belongs to the running engine, so listeners do too.
 */
#include "platform/Core/EngineLog.h"

#include "platform/Core/PerEngine.h"

#include <array>
#include <cstdio>
#include <fmt/core.h>

namespace Olvane::Platform
{

namespace
{

struct LogState
{
    Event<const LogMessage&> messageLogged;
};

void Announce(LogType type, std::string_view text, std::string stackTrace, const Object* context)
{
    std::string line = context != nullptr ? fmt::format("[{}] {}", context->Name(), text) : std::string(text);
    // A listener that throws keeps the later ones from getting this message, but the code that
    // logged it carries on.
    try
    {
        EngineLog::MessageLogged().Raise({type, std::move(line), std::move(stackTrace)});
    }
    catch (const std::exception& exception)
    {
        // Logging this one would only call the broken listener again.
        fmt::print(stderr, "A listener to the log failed: {}\n", exception.what());
    }
}

} // namespace

std::string_view NameOf(LogType type)
{
    // The type's value is the index, so the names must keep the order of the enumerators. A value
    // beyond them makes `at` throw.
    constexpr std::array<std::string_view, 5> Names{"Error", "Assert", "Warning", "Log", "Exception"};
    return Names.at(static_cast<std::size_t>(type));
}

void EngineLog::Write(LogType type, std::string_view text, const Object* context)
{
    Announce(type, text, {}, context);
}

void EngineLog::WriteException(const std::exception& exception, const Object* context)
{
    Announce(LogType::Exception, exception.what(), StackTraceOf(exception), context);
}

void EngineLog::Info(std::string_view text)
{
    Write(LogType::Log, text);
}

void EngineLog::Warning(std::string_view text)
{
    Write(LogType::Warning, text);
}

void EngineLog::Error(std::string_view text)
{
    Write(LogType::Error, text);
}

Event<const LogMessage&>& EngineLog::MessageLogged()
{
    return PerEngine<LogState>().messageLogged;
}

void EngineLog::PrintToStandardError()
{
    // The subscription has no owner and its id is dropped, so a second call would print each
    // message twice.
    MessageLogged().Subscribe([](const LogMessage& message) {
        fmt::print(stderr, "{}: {}\n", NameOf(message.type), message.text);
        if (!message.stackTrace.empty())
            fmt::print(stderr, "    {}\n", message.stackTrace);
    });
}

} // namespace Olvane::Platform
