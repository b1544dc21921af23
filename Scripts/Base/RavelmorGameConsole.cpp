/*
 * Registers the debug console's commands and builds their replies. Each handler takes an optional
 * argument and returns its reply as text; plain actions are wrapped into that form by Doing. The
 * general commands come first, then those of the overrides, and outside production the developer
 * commands. The handlers reach the game's parts when they run, not when they are registered. Apart
 * from the list that the overrides supply, the help text is written by hand and has to be kept in
 * step with the registrations.
 */
#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/GUI/DebugHUD.h"
#include "Scripts/GUI/Screens/MainScreen.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "framework/Components/Debug/DebugConsole.h"
#include "platform/Core/Application.h"
#include "platform/Core/Numbers.h"
#include "platform/Core/Strings.h"
#include "platform/Scene/ComponentRegistry.h"

#include <fmt/format.h>

namespace Ravelmor
{

namespace
{

using CommandArgument = std::optional<std::string>;

/// A command that ignores its argument and always has the same reply.
DebugConsole::Handler Doing(std::function<void()> action, std::string reply = "OK")
{
    // The handler owns both the action and the reply and returns a copy of the reply, so it can
    // run any number of times.
    return [action = std::move(action), reply = std::move(reply)](const CommandArgument&) {
        action();
        return reply;
    };
}

std::string HelpReply(const Overrides& overrides, const CommandArgument& commandName)
{
    // With an argument, only that command's help is given; the full list below is for a bare
    // "help".
    if (commandName)
        return overrides.GetCommandHelp(*commandName)
            .value_or(fmt::format("No help is available for command '{}'", *commandName));

    std::string help = "Commands:\nclose / e / q\nclear / c\nclear_commands\nprint_game\nscreen\n";
    help += overrides.GetCommandsList();
    if (!App::Instance()->Meta->IsProduction)
        help += RavelmorGame::GetDevConsoleCommandsHelp() + "\n";
    return help;
}

std::string ScreenReply()
{
    const auto sizeText = [](Vector2 size) {
        // Rounded first and then printed with two decimals, so 1919.6 shows as 1920.00.
        return fmt::format("({:.2f}, {:.2f})", std::round(size.x), std::round(size.y));
    };
    const Application& application = Application::Current();
    const std::string display = sizeText(application.Host().displaySize);

    // In pixels, which a developer holding the device can check, where the logical screen's units would not tell.
    const std::string rendering = sizeText(application.RenderingSize());
    // Two pairs of labels share a value: the first and last show the rendering size, the middle
    // two the display size.
    return fmt::format("Screen:{} | Screen.currentResolution:{} | Display.main.system:{} | Display.main.rendering:{}",
                       rendering, display, display, rendering);
}

std::string AddLeaderboardEntry(Leaderboard& leaderboard, const CommandArgument& nameAndScore)
{
    // A missing argument is treated as empty text, which cannot give two pieces. "Zed 120" is
    // accepted, while "Zed Two 120" has three pieces and is refused, so a name cannot contain a
    // space.
    const std::vector<std::string> pieces = Strings::Split(nameAndScore.value_or(""), " ");
    if (pieces.size() != 2)
        return "Expecting 'Name Score' format";
    const std::optional<int> score = ParseInt(pieces[1]);
    if (!score)
        return fmt::format("Failed to parse Score '{}'", pieces[1]);
    leaderboard.AddEntry({pieces[0], *score});
    return "OK";
}

std::string ShowDebugOverlay(const CommandArgument& state)
{
    // Inactive objects are searched as well, since an overlay that was switched off could not be
    // found again otherwise. Only the exact text "off" hides it; any other argument, or none,
    // shows it.
    if (const auto* overlay = FindInScenes<DebugHUD>(Search::IncludeInactive))
        overlay->Owner().SetActive(state != "off");
    return "OK";
}

void ResetGame(RavelmorGame& game)
{
    game.StartNewGame();
    // False means that the tutorial is still to be done. It has to be written before the restart
    // below, because RavelmorLevel::Initialize reads it.
    GamePrefs::Write(PrefsKeys::TutorialHand, false);

    // A run that went on would be left without weapons, in a stage that the campaign no longer points at.
    RavelmorLevel* level = game.RavelmorLevel();
    // RestartLevel tears down what Begin has set up, the planet's subscriptions among it, so a
    // level that has not begun cannot go through it.
    if (level != nullptr && level->HasBegun() && !level->IsEnding())
        level->RestartLevel();

    // Switching the screen off and on makes it go through its activation again, now that the reset
    // values are in place.
    if (const Screens& screens = *Screens::Instance(); screens.IsScreenActive<MainScreen>())
    {
        screens.GetScreen<MainScreen>()->SetActive(false);
        screens.GetScreen<MainScreen>()->SetActive(true);
    }
}

} // namespace

void RavelmorGame::CreateConsoleCommands()
{
    const Ref<RavelmorGame> game = this;
    DebugConsole& console = *App::Instance()->Console();

    console.AddCommand("help", [game](const CommandArgument& commandName) -> std::string {
        // An exception from the help lookup becomes a plain reply and does not travel on into the
        // console.
        try
        {
            return HelpReply(*game->Overrides, commandName);
        }
        catch (const std::exception&)
        {
            return "Error";
        }
    });
    // The empty name is registered like the others. Since a command is typed into an open console,
    // toggling closes it.
    for (const char* name : {"close", "e", "q", ""})
        console.AddCommand(name, Doing([&console] { console.ToggleConsole(); }));
    // Passes an empty reply in place of the default "OK".
    for (const char* name : {"clear", "c"})
        console.AddCommand(name, Doing([&console] { console.Clear(); }, ""));
    console.AddCommand("clear_commands", Doing([&console] { console.ClearCommandsCache(); }));
    console.AddCommand("screen", [](const CommandArgument&) { return ScreenReply(); });
    console.AddCommand("print_game", [game](const CommandArgument&) { return game->ToString(); });

    // Uses the overrides without a check, so OnAwaken must have found them before this runs.
    Overrides->CreateConsoleCommands();
    if (!App::Instance()->Meta->IsProduction)
        CreateDevConsoleCommands();
}

void RavelmorGame::CreateDevConsoleCommands()
{
    const Ref<RavelmorGame> game = this;
    DebugConsole& console = *App::Instance()->Console();

    console.AddCommand("reset", Doing([game] { ResetGame(*game); }));
    console.AddCommand("lb_add_entry",
                       [game](const CommandArgument& entry) { return AddLeaderboardEntry(*game->Leaderboard, entry); });
    console.AddCommand("lb_load", Doing([game] { game->Leaderboard->Load(); }));
    console.AddCommand("lb_save", Doing([game] { game->Leaderboard->Save(); }));
    console.AddCommand("lb_clear", Doing([game] { game->Leaderboard->Clear(); }));
    console.AddCommand("debug_hud", ShowDebugOverlay);
    // Written out without Doing because the reply depends on the new state. The flag starts as
    // false, so the first call answers "NoDamage is True" and the second "NoDamage is False".
    console.AddCommand("nodamage", [game](const CommandArgument&) {
        game->_noDamage = !game->_noDamage;
        return fmt::format("NoDamage is {}", game->_noDamage ? "True" : "False");
    });
    console.AddCommand("allwpn", Doing([game] { game->Weapons->AddAllWeapons(); }));
    console.AddCommand("nowpn", Doing([game] { game->Weapons->RemoveAllWeapons(); }));
}

std::string RavelmorGame::GetDevConsoleCommandsHelp()
{
    // Lists the same nine names that CreateDevConsoleCommands registers; a command added there
    // needs its line here.
    return "reset\nlb_add_entry\nlb_load\nlb_save\nlb_clear\ndebug_hud\nnodamage\nallwpn\nnowpn\n";
}

} // namespace Ravelmor
