/*
 * Enters tuning commands in the console and checks the reply, the value kept and what is stored in
 * the preferences. A command works on a selection made earlier by another command, so the order of
 * lines in an ExpectReplies table matters: each line starts from what the ones before it left.
 * Restart stands for a new session, in which selections are lost while stored values are read
 * back. StoredTree gives the raw saved text, for checks that a refused command wrote nothing.
 */
#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"
#include "platform/Core/RefList.h"
#include "platform/Core/Strings.h"
#include "platform/Scene/Destroy.h"
#include "platform/Storage/Preferences.h"
#include "tests/Scripts/Development/DevelopmentTest.h"

#include <fmt/format.h>

#include <random>

namespace Ravelmor
{

namespace
{

using TuningCommandsTest = DevelopmentTest;

std::optional<std::string> StoredTree()
{
    return Preferences::Current().Get(GamePrefs::KeyOf(PrefsKeys::ValuesOverrides));
}

TEST_F(TuningCommandsTest, CommandsAskForTheSelectionThatTheyNeed)
{
    // Each reply names the step that is missing. Waves hang on a stage, so selectwave asks for the
    // stage even when given an index, and only the commands for a wave's own values ask for the
    // wave.
    const std::vector<std::pair<std::vector<std::string>, std::string>> guards{
        {{"select", "hp 5", "speed", "shield", "spawnalienscount", "spawnaliensmininterval", "spawnaliensmaxinterval",
          "shielddurationon", "shielddurationoff reset", "timetoattack", "attackdamage"},
         "select [alien_type] first"},
        {{"selectbullet", "damage 1"}, "selectb [bullet_type] first"},
        {{"selectweapon", "chargingtime", "shakemagnitude"}, "selectw [weapon_type] first"},
        {{"selectstage", "listwaves", "selectwave", "selectwave 0"}, "select_stage [stage_index] first"},
        {{"wavespawnalienscount", "wavealientypes", "wavespawnpoints add topLine"}, "select_wave [wave_name] first"},
        {{"selectspawnpoint", "pos 1 2"}, "select spawn point first"},
        {{"selectdifficultysettings", "bossspawnrate", "aliensplittedcount 1"}, "select difficulty first"},
    };
    for (const auto& [lines, advice] : guards)
        for (const std::string& line : lines)
            EXPECT_EQ(Enter(line), advice) << line;

    // No wave has been selected, yet the reply is about the running game: that check comes before
    // the one for a selection.
    StartNewGame();
    for (const char* line : {"wavespawnalienscount", "wavealientypes add basic", "wavespawnpoints reset"})
        EXPECT_EQ(Enter(line), "not supported while in game") << line;
}

TEST_F(TuningCommandsTest, SelectsByKeyIndexAndName)
{
    // A refused name leaves the selection as it was, which the bare command then shows. Aliens,
    // bullets and weapons are matched without regard to case, spawn points and difficulties are
    // not. Index 099 is read as 99 and found out of range, while x and 1.0 are not whole numbers
    // at all. Choosing stage 0 later on keeps stage2wave3 selected. The name topLine is refused
    // because it is a line, not a point.
    ExpectReplies({
        {"select BOSS02", "'boss02' selected"},
        {"select Nobody", "Unknown alien type 'Nobody'"},
        {"select", "selected alien type is 'boss02'"},
        {"selectbullet deathwave", "'deathWave' selected"},
        {"selectbullet area", "Unknown bullet type 'area'"},
        {"selectbullet", "selected bullet type is 'deathWave'"},
        {"selectweapon LASERGUN2", "'laserGun2' selected"},
        {"selectweapon areaGun", "Unknown weapon type 'areaGun'"},
        {"selectweapon", "selected weapon type is 'laserGun2'"},
        {"selectstage 099", "Invalid stage index '099'"},
        {"selectstage x", "Failed to parse 'stage index' value 'x'"},
        {"selectstage 1", "stage 'stage2' selected"},
        {"selectwave", "select_wave [wave_name] first"},
        {"selectwave -1", "Invalid wave index '-1'"},
        {"selectwave 1.0", "Failed to parse 'wave index' value '1.0'"},
        {"selectwave 2", "wave 'stage2wave3' selected"},
        {"selectstage 0", "stage 'stage1' selected"},
        {"selectstage", "selected stage is 'stage1'"},
        {"selectwave", "selected wave is 'stage2wave3'"},
        {"selectspawnpoint centertop", "Unknown spawn point name 'centertop'"},
        {"selectspawnpoint topLine", "Unknown spawn point name 'topLine'"},
        {"selectspawnpoint centerTop", "spawn point 'centerTop' selected"},
        {"selectspawnpoint", "selected spawn point is 'centerTop'"},
        {"selectdifficultysettings Hard", "Unknown difficulty name 'Hard'"},
        {"selectdifficultysettings hard", "difficulty 'hard' selected"},
        {"selectdifficultysettings", "selected difficulty is 'hard'"},
    });
}

TEST_F(TuningCommandsTest, ListsWhatCanBeSelected)
{
    ExpectReplies({
        {"alientypes", "basic\nbasicBuffed\nbasicNoSplit\nexploder\npartiallyShielded\nfullyShielded\nsittingDuck\n"
                       "splitter\nspecialMovement\nspiralMovement\nboss01\nboss02\nboss03\nboss04\n"},
        {"listbullettypes ignored", "deathWave\nlaser\nlaser2\n"},
        {"listweapontypes", "deathWave\nlaserGun\nlaserGun2\n"},
        {"listdifficultysettings", "0: easy\n1: medium\n2: hard\n"},
    });
    Tune({"selectstage 2"});
    EXPECT_THAT(Enter("liststages"), testing::StartsWith("0: stage1\n1: stage2\n"));
    EXPECT_THAT(Enter("listwaves"), testing::StartsWith("0: stage3wave1\n1: stage3wave2\n"));
    EXPECT_THAT(Enter("listspawnpoints"), testing::StartsWith("0: centerTop\n1: "));
}

TEST_F(TuningCommandsTest, EveryValueIsSetStoredAndReset)
{
    struct Row
    {
        std::string selection;
        std::string command;
        std::string subject;
    };
    const std::vector<Row> rows{
        {"select basicbuffed", "hp", "basicBuffed 'health'"},
        {"select basicbuffed", "speed", "basicBuffed 'speed'"},
        {"select fullyShielded", "shield", "fullyShielded 'shield health'"},
        {"select boss01", "shield", "boss01 'shield health'"},
        {"select boss01", "spawnalienscount", "boss01 'spawn aliens count'"},
        {"select boss04", "spawnalienscount", "boss04 'spawn aliens count'"},
        {"select boss01", "spawnaliensmininterval", "boss01 'spawn aliens min interval'"},
        {"select boss01", "spawnaliensmaxinterval", "boss01 'spawn aliens max interval'"},
        {"select boss03", "attackdamage", "boss03 'attack damage'"},
        {"selectbullet laser2", "damage", "laser2 'damage'"},
        {"selectweapon laserGun2", "chargingtime", "laserGun2 'charging time'"},
        {"selectweapon laserGun2", "shakemagnitude", "laserGun2 'shake magnitude'"},
        {"selectwave 0", "wavespawnalienscount", "stage1wave1 'wave spawn aliens count'"},
    };

    Tune({"selectstage 0"});
    // Rows get the values 1, 2, 3 and so on, so a command that wrote to another row's place would
    // show up with the wrong number: health of basicBuffed is 1, its speed 2.
    for (int value = 1; const auto& [selection, command, subject] : rows)
    {
        Tune({selection});
        const auto before = StoredTree();
        ExpectReplies({{command, subject + " is not set"},
                       {fmt::format("{} {}", command, value), fmt::format("{} changed to '{}'", subject, value)}});
        EXPECT_NE(StoredTree(), before) << command;
        ++value;
    }

    // From here the values can only come from the store. The second loop counts in the same order,
    // so each row expects the number it was given before.
    Restart();
    Tune({"selectstage 0"});
    for (int value = 1; const auto& [selection, command, subject] : rows)
    {
        Tune({selection});
        ExpectReplies({{command, fmt::format("{} is '{}'", subject, value++)},
                       {command + " reset", subject + " reset"},
                       {command, subject + " is not set"}});
    }
    // No number is left after a colon, so a reset takes the value out of the stored text instead
    // of saving a default.
    EXPECT_THAT(StoredTree().value(), testing::Not(testing::ContainsRegex(":[0-9]")));
}

TEST_F(TuningCommandsTest, ReadsAndPrintsNumbers)
{
    // Numbers are read whole or refused, and printed in a short form: +0.10 becomes 0.1 and -2.5e2
    // becomes -250. 3.4028235e38 is the largest float, so 1e99 overflows and is refused, as are
    // nan and infinity. 2147483648 is one above the largest 32-bit int. The braces must come back
    // as typed and not be taken for a format placeholder.
    ExpectReplies({
        {"select boss02", "'boss02' selected"},
        {"HP  +0.10 ", "boss02 'health' changed to '0.1'"},
        {"hp   ", "boss02 'health' is '0.1'"},
        {"hp -2.5e2", "boss02 'health' changed to '-250'"},
        {"hp 3.4028235e38", "boss02 'health' changed to '3.4028235e+38'"},
        {"hp RESET", "Failed to parse 'health' value 'RESET'"},
        {"hp 1,5", "Failed to parse 'health' value '1,5'"},
        {"hp nan", "Failed to parse 'health' value 'nan'"},
        {"hp -inf", "Failed to parse 'health' value '-inf'"},
        {"hp 1e99", "Failed to parse 'health' value '1e99'"},
        {"hp {}", "Failed to parse 'health' value '{}'"},
        {"spawnalienscount 123456789", "boss02 'spawn aliens count' changed to '123456789'"},
        {"spawnalienscount 2.0", "Failed to parse 'spawn aliens count' value '2.0'"},
        {"spawnalienscount 2147483648", "Failed to parse 'spawn aliens count' value '2147483648'"},
    });
    Restart();
    Tune({"select boss02"});
    // The refused lines changed nothing: the last accepted values are still there, and the float
    // survived being saved without losing digits.
    ExpectReplies({{"hp", "boss02 'health' is '3.4028235e+38'"},
                   {"spawnalienscount", "boss02 'spawn aliens count' is '123456789'"}});
}

TEST_F(TuningCommandsTest, AKindRefusesTheValuesThatItLacksAndNothingIsSaved)
{
    const std::vector<std::pair<std::string, std::string>> lacking{
        {"basic", "shield"},
        {"partiallyShielded", "shield"},
        {"boss03", "spawnalienscount"},
        {"boss02", "spawnaliensmininterval"},
        {"boss01", "shielddurationon"},
        {"boss04", "timetoattack"},
        {"boss04", "attackdamage"},
    };
    for (const auto& [kind, command] : lacking)
    {
        Tune({"select " + kind});
        // Even a reset, which needs no number, is refused where the kind has no such value.
        EXPECT_EQ(Enter(command + " reset"), fmt::format("{} is not supported for '{}'", command, kind));
    }
    // Asking for an unset value and failing to parse one must not create an entry either, so the
    // store stays absent, not just empty.
    Enter("hp");
    Enter("hp x");
    EXPECT_EQ(StoredTree(), std::nullopt);
}

TEST_F(TuningCommandsTest, EditsIntervals)
{
    // Bounds are taken from left to right, in either order, and one that succeeds stays even if a
    // later one fails: after 'max 7 min NaN' the maximum is 7. A bound without a value after it is
    // passed over, and a double space makes an empty value. Minimum and maximum are not compared,
    // so 9 and 1 are accepted.
    ExpectReplies({
        {"select boss04", "'boss04' selected"},
        {"shielddurationon min 2 max 3",
         "boss04 'shield duration on min' changed to '2'\nboss04 'shield duration on max' changed to '3'\n"},
        {"shielddurationon MAX Reset min", "boss04 'shield duration on max' reset\n"},
        {"shielddurationon", "boss04 'shield duration on min' is '2'\nboss04 'shield duration on max' is not set"},
        {"shielddurationoff min", ""},
        {"shielddurationoff foo 1", "Expected 'min' or 'max'"},
        {"shielddurationoff RESET", "Expected 'min' or 'max'"},
        {"shielddurationoff min  1", "Failed to parse 'shield duration off min' value ''"},
        {"shielddurationoff max 7 min NaN", "Failed to parse 'shield duration off min' value 'nan'"},
        {"shielddurationoff", "boss04 'shield duration off min' is not set\nboss04 'shield duration off max' is '7'"},
        {"select boss03", "'boss03' selected"},
        {"timetoattack max 1 min 9",
         "boss03 'time to attack max' changed to '1'\nboss03 'time to attack min' changed to '9'\n"},
        {"timetoattack reset", "boss03 'time to attack min' reset\nboss03 'time to attack max' reset"},
        {"timetoattack", "boss03 'time to attack min' is not set\nboss03 'time to attack max' is not set"},
    });
}

TEST_F(TuningCommandsTest, EditsTheListsOfAWave)
{
    const std::string types = "stage1wave2 'wave alien types' ";
    const std::string syntax = "Syntax invalid! Expected:\n" + Enter("help wavealientypes");
    Tune({"selectstage 0", "selectwave 1"});
    // The list goes basic; basic, splitter; basic, boss01, splitter; basic, boss01, exploder;
    // boss01, exploder. The index has to point at an existing entry, even for insert, so an empty
    // list has to be started with add. It is checked before the type: 'set 2 nobody' complains of
    // the range, 'set 0 nobody' of the name. Refused lines leave the list as it is.
    ExpectReplies({
        {"wavealientypes", ""},
        {"wavealientypes insert 0 basic", "index out of range"},
        {"wavealientypes add basic", types + "changed to\n0: basic\n"},
        {"wavealientypes add splitter", types + "changed to\n0: basic\n1: splitter\n"},
        {"wavealientypes insert 1 boss01", types + "changed to\n0: basic\n1: boss01\n2: splitter\n"},
        {"wavealientypes set 2 exploder", types + "changed to\n0: basic\n1: boss01\n2: exploder\n"},
        {"wavealientypes delete 0", types + "changed to\n0: boss01\n1: exploder\n"},
        {"wavealientypes add Boss01", "Failed to parse 'alien_type' value 'Boss01'"},
        {"wavealientypes set 0 nobody", "Failed to parse 'alien_type' value 'nobody'"},
        {"wavealientypes set 2 nobody", "index out of range"},
        {"wavealientypes delete -1", "index out of range"},
        {"wavealientypes delete first", "Failed to parse 'index' value 'first'"},
        {"wavealientypes add", syntax},
        {"wavealientypes ADD basic", syntax},
        {"wavealientypes insert 0", syntax},
        {"wavealientypes", "0: boss01\n1: exploder\n"},
        {"wavealientypes reset", types + "reset"},
        {"wavealientypes", ""},
        {"wavespawnpoints add topLine", "stage1wave2 'wave spawn points' changed to\n0: topLine\n"},
        {"wavespawnpoints set 0 perch", "Unknown spawn point 'perch'"},
        {"wavespawnpoints x y", "Syntax invalid! Expected:\n" + Enter("help wavespawnpoints")},
    });
}

TEST_F(TuningCommandsTest, PositionsAndDifficultiesShowTheAuthoredValueUntilOverridden)
{
    Tune({"selectspawnpoint centerTop", "selectdifficultysettings hard"});
    const std::string authoredPosition = Enter("pos");
    EXPECT_THAT(authoredPosition, testing::MatchesRegex(R"(centerTop 'position' is '\(0\.00, -[0-9]+\.00\)')"));

    const DifficultySettings& hard = *CurrentGame().GameSettings->DifficultySettingsCollection().back();
    const std::string rate = "hard 'boss spawn rate of aliens' ";
    const std::string count = "hard 'splitter number of splitted aliens' ";
    // These values have an authored one to fall back on, so they answer with that instead of 'is
    // not set'. Positions are printed with two decimals, so -200.126 shows as -200.13. A count of
    // -3 is taken, as negative numbers are not refused here.
    ExpectReplies({
        {"pos 100", "Failed to parse 'position' value '100'"},
        {"pos 1  2", "Failed to parse 'position' value '1  2'"},
        {"pos x y", "Failed to parse 'position.x' value 'x'"},
        {"pos 1 inf", "Failed to parse 'position.y' value 'inf'"},
        {"pos", authoredPosition},
        {"pos 100 -200.126", "centerTop 'position' changed to '(100.00, -200.13)'"},
        {"pos", "centerTop 'position' is '(100.00, -200.13)'"},
        {"pos reset", "centerTop 'position' reset"},
        {"pos", authoredPosition},
        {"bossspawnrate 12.5", rate + "changed to '12.5'"},
        {"bossspawnrate", rate + "is '12.5'"},
        {"bossspawnrate reset", rate + "reset"},
        {"bossspawnrate", fmt::format("{}is '{}'", rate, hard.BossSpawnRateMultiplier())},
        {"aliensplittedcount", fmt::format("{}is '{}'", count, hard.AlienSplittedCount())},
        {"aliensplittedcount -3", count + "changed to '-3'"},
    });
}

TEST_F(TuningCommandsTest, ASelectionWhoseObjectIsGoneMustBeMadeAgain)
{
    Tune({"selectspawnpoint centerTop", "selectdifficultysettings hard"});
    Destroy(&FindNamed(CurrentGame().GamePositions->SpawnPoints, "centerTop")->Owner());
    Destroy(CurrentGame().GameSettings->DifficultySettingsCollection().back().Get());
    Step();

    const std::optional<std::string> stored = StoredTree();
    ExpectReplies({
        {"selectspawnpoint", "select spawn point first"},
        {"pos", "select spawn point first"},
        {"pos 1 2", "select spawn point first"},
        {"selectdifficultysettings", "select difficulty first"},
        {"bossspawnrate", "select difficulty first"},
        {"aliensplittedcount 3", "select difficulty first"},
    });
    // The lines that carried new values were turned down before anything was written.
    EXPECT_EQ(StoredTree(), stored);
}

TEST_F(TuningCommandsTest, AnyLineGetsAReplyAndLeavesTheStoreReadable)
{
    // Takes the command names from the game itself, so new ones join the trial. The last piece of
    // the split gives way to lb_add_entry.
    std::vector<std::string> commands = Strings::Split(CurrentGame().Overrides->GetCommandsList(), "\n");
    commands.back() = "lb_add_entry";
    // Besides plain words there are numbers at the edges of float, a format placeholder, a quote
    // with a backslash, and bytes that are not valid UTF-8, which could each spoil a reply or the
    // stored text.
    const std::vector<std::string> words{"",    "0",      "1",      "-1",     "1e38",      "1e-45",    "nan",  "reset",
                                         "min", "max",    "add",    "set",    "insert",    "delete",   "{0}",  "\"\\",
                                         "\t",  "boss01", "boss02", "boss03", "centerTop", "\xFF\xFE", "\xC3", "é"};
    // Selects one of each kind, so random lines get past the checks for a selection. The 77 of
    // exploder stays out of reach of hp, as the word list holds no exploder to select.
    Tune({"select exploder", "hp 77", "select boss01", "selectbullet laser", "selectweapon deathWave", "selectstage 0",
          "selectwave 0", "selectspawnpoint centerTop", "selectdifficultysettings easy"});
    EXPECT_EQ(Enter("lb_add_entry \xFF\xC3 99999"), "OK");

    // A fixed seed gives the same 3000 lines each time, so a failure can be repeated.
    std::mt19937 random(1);
    const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    for (int round = 0; round < 3000; ++round)
    {
        std::string line = pick(commands);
        for (auto count = random() % 4; count > 0; --count)
            line += " " + pick(words);
        ASSERT_THAT(Enter(line), testing::Not(testing::StartsWith("Command "))) << line;
    }

    Restart();
    // If the store had been spoilt, the 77 would not be read back. The leaderboard entry whose
    // name is not valid text is found again by its score, higher than any whole number in the word
    // list.
    ExpectReplies({{"select exploder", "'exploder' selected"}, {"hp", "exploder 'health' is '77'"}});
    EXPECT_EQ(CurrentGame().Leaderboard->HiScore(), 99999);
}

} // namespace

} // namespace Ravelmor
