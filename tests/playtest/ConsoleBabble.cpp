/*
 * Makes up console input from the given Dice: a word from the game's own help texts, followed by
 * arguments that mix wild numbers with real alien and area names. Three times in four the lines
 * open with the selections of SelectEverything. Commands and areas are read from the current game,
 * so there must be one.
 */
#include "tests/playtest/ConsoleBabble.h"

#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/SpawnArea/SpawnArea.h"
#include "tests/driver/GameDriver.h"

#include <fmt/core.h>

#include <array>
#include <sstream>

namespace Ravelmor::Playtest
{

namespace
{

// Kept as text, so that the console has to parse them. 3e38 is just within the range of a float
// and 1e99 far beyond it.
constexpr std::array WildNumbers{"0",    "1",     "2",    "3",   "0.5", "-1", "40",         "1000",       "1e-30",
                                 "3e38", "-3e38", "1e99", "NaN", "inf", "-0", "2147483647", "-2147483648"};

std::string AnyCommand(Dice& dice)
{
    // Splitting at white space makes every word of the help a candidate, explanations included,
    // and a repeated word is likelier to be drawn.
    std::istringstream list("help q clear clear_commands screen print_game " +
                            RavelmorGame::GetDevConsoleCommandsHelp() +
                            GameDriver::CurrentGame().Overrides->GetCommandsList());
    return dice.Pick(std::vector<std::string>(std::istream_iterator<std::string>(list), {}));
}

std::string AnyAlien(Dice& dice)
{
    return std::string(dice.Pick(AlienTypeKeys).key);
}

std::string AnyArea(Dice& dice)
{
    return dice.Pick(GameDriver::CurrentGame().GamePositions->SpawnAreas())->Name();
}

std::string AnyArguments(Dice& dice)
{
    const std::string number = dice.Pick(WildNumbers);
    const std::string other = dice.Pick(WildNumbers);
    const std::string name = dice.OneIn(2) ? AnyAlien(dice) : AnyArea(dice);
    // All sixteen forms are built before one is picked. The bare number is listed five times,
    // which gives it 5 chances in 16.
    return dice.OneOf<std::string>({"", "reset", "off", number, number, number, number, number, name,
                                    fmt::format("{} {}", number, other), fmt::format("{} {}", name, number),
                                    fmt::format("min {} max {}", number, other), "add " + name, "delete " + number,
                                    fmt::format("insert {} {}", number, name), fmt::format("set {} {}", number, name)});
}

/// The tuning commands refuse to work until their subject has been selected.
std::vector<std::string> SelectEverything(Dice& dice)
{
    // Range leaves out its upper end, so stages run from 0 to 9 and waves from 0 to 3. The braces
    // evaluate from left to right, which keeps the draws in a fixed order.
    return {"select " + AnyAlien(dice),
            fmt::format("selectbullet {}", dice.OneOf({"deathWave", "laser", "laser2"})),
            fmt::format("selectweapon {}", dice.OneOf({"deathWave", "laserGun", "laserGun2"})),
            fmt::format("selectstage {}", dice.Range(0, 10)),
            fmt::format("selectwave {}", dice.Range(0, 4)),
            "selectspawnpoint " + AnyArea(dice),
            fmt::format("selectdifficultysettings {}", dice.OneOf({"easy", "medium", "hard"}))};
}

} // namespace

std::vector<std::string> ConsoleBabble(Dice& dice)
{
    std::vector<std::string> lines;
    if (!dice.OneIn(4))
        lines = SelectEverything(dice);
    for (int count = dice.Range(1, 40); count > 0; --count)
    {
        const std::string command = AnyCommand(dice);
        lines.push_back(command + " " + AnyArguments(dice));
    }
    return lines;
}

} // namespace Ravelmor::Playtest
