#pragma once

#include "platform/Core/Event.h"
#include "platform/Core/Exceptions.h"

#include <string>
#include <string_view>

namespace Olvane::Platform
{

enum class LogType
{
    Error,
    Assert,
    Warning,
    Log,
    Exception
};

std::string_view NameOf(LogType type);

struct LogMessage
{
    LogType type = LogType::Log;
    std::string text;
    std::string stackTrace;
};

/// The engine's own log. It only announces messages; whoever hosts the engine decides where they are printed.
namespace EngineLog
{

/// A context object's name is put in front of the text, in brackets.
void Write(LogType type, std::string_view text, const Object* context = nullptr);
void WriteException(const std::exception& exception, const Object* context = nullptr);

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

Event<const LogMessage&>& MessageLogged();

/// Prints every message to the standard error stream from now on.
void PrintToStandardError();

} // namespace EngineLog

/// Runs a hook or callback on the engine's behalf: an exception that escapes it is logged, and the frame goes on.
template <class Function>
void RunGuarded(Function&& function, const Object* context = nullptr)
{
    try
    {
        function();
    }
    catch (const Fatal&)
    {
        throw;
    }
    catch (const std::exception& exception)
    {
        EngineLog::WriteException(exception, context);
    }
}

} // namespace Olvane::Platform
