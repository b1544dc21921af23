/*
 * Formats log entries as text for the in-game console. The console is looked up through `App` on
 * each call, so one that is created later is used without a new logger.
 */
#include "framework/Logging/DebugConsoleLogger.h"

#include "framework/Components/Debug/DebugConsole.h"
#include "framework/Modules/App.h"

namespace Olvane::Engine
{

namespace
{

DebugConsole* CurrentConsole()
{
    const App* app = App::Instance();
    return app != nullptr ? app->Console() : nullptr;
}

} // namespace

bool DebugConsoleLogger::IsLogTypeAllowed(LogType /*type*/) const
{
    return CurrentConsole() != nullptr;
}

void DebugConsoleLogger::Write(const LogEntry& entry)
{
    DebugConsole* console = CurrentConsole();
    if (console == nullptr || !PassesFilter(entry.type))
        return;

    std::string line;
    // "Ready" from a living object named "Door" becomes "[Door] Ready"; without such an object the
    // prefix is left out.
    if (entry.context != nullptr && entry.context->IsAlive())
        line = fmt::format("[{}] ", entry.context->Name());
    line += entry.message;
    if (entry.exception != nullptr)
        line += '\n' + StackTraceOf(*entry.exception);
    console->Log(line);
}

} // namespace Olvane::Engine
