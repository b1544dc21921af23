/*
 * Registers the tuning commands with the debug console and runs them. Names are gathered into one
 * text and help into a map by name. Each handler passes its argument to `RunCommand`, which turns
 * the result or a thrown exception into the reply.
 */
#include "Scripts/Game/Overrides/Commands/TuningCommands.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "framework/Components/Debug/DebugConsole.h"
#include "framework/Modules/App.h"
#include "platform/Core/Strings.h"

namespace Ravelmor
{

void Overrides::CreateConsoleCommands()
{
    for (const TuningCommand& command : MakeTuningCommands())
    {
        _commandsList += command.name + "\n";
        if (command.help)
            _commandsHelp[command.name] = *command.help;
        // The handler copies the command, because the list being looped over is gone once this
        // function returns.
        App::Instance()->Console()->AddCommand(
            command.name, [self = Ref<Overrides>(this), command](const std::optional<std::string>& argument) {
                return self->RunCommand(command, argument.value_or(""));
            });
    }
}

std::optional<std::string> Overrides::GetCommandHelp(const std::string& commandName) const
{
    const auto found = _commandsHelp.find(commandName);
    return found != _commandsHelp.end() ? std::optional(found->second) : std::nullopt;
}

std::string Overrides::RunCommand(const TuningCommand& command, const std::string& argument)
{
    try
    {
        // An argument of nothing but blanks counts as none; any other is passed on untrimmed.
        return command.run({command, Strings::Trim(argument).empty() ? "" : argument, _selection, *_game});
    }
    catch (const std::exception& failure)
    {
        return failure.what();
    }
}

} // namespace Ravelmor
