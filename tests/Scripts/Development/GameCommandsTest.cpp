/*
 * Enters console commands that act on the running game and checks both the reply and what became
 * of the game. Apart from one test that uses real keys and buttons, lines go through Enter, which
 * raises the input field's event directly and so works whether or not the console is shown. Reset
 * is tried last, from the menu and from many moments of a run, since it must leave one fresh run
 * behind whatever was going on.
 */
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/LaserGun.h"
#include "platform/Core/Application.h"
#include "platform/Core/Time.h"
#include "tests/Scripts/Development/DevelopmentTest.h"

namespace Ravelmor
{

namespace
{

class GameCommandsTest : public DevelopmentTest
{
protected:
    void PlayIntoThirdStage()
    {
        StartNewGame();
        for (int stage = 1; stage < 3; ++stage)
        {
            FinishStage();
            Press("Next");
        }
    }
};

// A refusal covers two cases: HP is misspelled for the help lookup, which minds case, while
// liststages and reset are real commands that have no help text.
TEST_F(GameCommandsTest, HelpListsTheCommandsAndExplainsTheTuningOnes)
{
    ExpectReplies({
        {"help", "Commands:\nclose / e / q\nclear / c\nclear_commands\nprint_game\nscreen\n"
                 "alientypes\nselect\nhp\nspeed\nshield\nspawnalienscount\nspawnaliensmininterval\n"
                 "spawnaliensmaxinterval\nshielddurationon\nshielddurationoff\ntimetoattack\nattackdamage\n"
                 "listbullettypes\nselectbullet\ndamage\nlistweapontypes\nselectweapon\nchargingtime\nshakemagnitude\n"
                 "liststages\nselectstage\nlistwaves\nselectwave\nwavespawnalienscount\nwavealientypes\n"
                 "wavespawnpoints\nlistspawnpoints\nselectspawnpoint\npos\nlistdifficultysettings\n"
                 "selectdifficultysettings\nbossspawnrate\naliensplittedcount\n"
                 "reset\nlb_add_entry\nlb_load\nlb_save\nlb_clear\ndebug_hud\nnodamage\nallwpn\nnowpn\n\n"},
        {"help hp", "hp\nhp reset\nhp [value]\n"},
        {"help select", "select\nselect [alien_type]\n"},
        {"help pos", "pos\npos reset\npos [value_x] [value_y]\n"},
        {"help timetoattack", "timetoattack\ntimetoattack reset\ntimetoattack min [value_min] max [value_max]\n"},
        {"help wavespawnpoints", "wavespawnpoints\nwavespawnpoints reset\nwavespawnpoints add [spawn_point]\n"
                                 "wavespawnpoints delete [index]\nwavespawnpoints insert [index] [spawn_point]\n"
                                 "wavespawnpoints set [index] [spawn_point]\n"},
        {"help HP", "No help is available for command 'HP'"},
        {"help liststages", "No help is available for command 'liststages'"},
        {"help reset", "No help is available for command 'reset'"},
    });
}

TEST_F(GameCommandsTest, GeneralCommandsWorkTheConsoleAndDescribeTheGame)
{
    for (const char* line : {"close", "e", "Q", " anything"})
    {
        // Each of these lines toggles the console, so the check is against the state just before.
        // The last one, with a leading space, has an empty command name.
        const bool wasShown = Console().IsActive();
        EXPECT_EQ(Enter(line), "OK");
        EXPECT_NE(Console().IsActive(), wasShown) << line;
    }
    for (const char* line : {"clear", "c"})
    {
        Enter(line);
        // The pane is read whole, as the echo of the command has to be gone too.
        EXPECT_EQ(Pane(), "\n");
    }

    EXPECT_EQ(Enter("clear_commands"), "OK");
    InputDriver::PressKey(Key::UpArrow);
    Step();
    EXPECT_EQ(Console().Root()->LogInput->Text(), "");

    host.displaySize = {1080, 2160};
    Restart();
    // Differs from the display size set above, so the reply shows which of its four sizes follow
    // the rendering and which the display.
    Application::Current().SetRenderingSize({540, 1080});
    ExpectReplies({{"screen", "Screen:(540.00, 1080.00) | Screen.currentResolution:(1080.00, 2160.00) | "
                              "Display.main.system:(1080.00, 2160.00) | Display.main.rendering:(540.00, 1080.00)"},
                   {"print_game", "Game (Ravelmor.RavelmorGame)"}});
}

TEST_F(GameCommandsTest, TheConsoleIsWorkedByKeyboardAndByItsButtons)
{
    const auto type = [&](std::string_view text, Key key) {
        InputDriver::TypeText(text);
        InputDriver::PressKey(key);
        Step(2);
        return Console().Root()->LogInput->Text();
    };
    InputDriver::TypeText("`");
    Step(2);
    EXPECT_EQ(type("noda", Key::Tab), "nodamage");
    // Enter runs the line that Tab completed and empties the field. The command toggles, so
    // running it once more through Send turns it off again.
    EXPECT_EQ(type("", Key::Enter), "");
    EXPECT_TRUE(CurrentGame().NoDamage());
    EXPECT_EQ(type("", Key::UpArrow), "nodamage");
    Press("Send");
    EXPECT_FALSE(CurrentGame().NoDamage());

    InputDriver::TypeText("`");
    Step(2);
    EXPECT_FALSE(Console().IsActive());
    Press("Console");
    // End leaves the text alone; the q stays in the field because nothing has submitted it.
    EXPECT_EQ(type("q", Key::End), "q");
}

TEST_F(GameCommandsTest, EditsTheLeaderboard)
{
    using Entry = Leaderboard::LeaderboardDTO;
    // 2147483648 is one more than a 32-bit int holds. The refused lines must add nothing, as only
    // Ann with 500 may be there after the restart.
    ExpectReplies({
        {"lb_clear", "OK"},
        {"lb_add_entry Ann 500", "OK"},
        {"lb_add_entry", "Expecting 'Name Score' format"},
        {"lb_add_entry Ann", "Expecting 'Name Score' format"},
        {"lb_add_entry Ann Lee 5", "Expecting 'Name Score' format"},
        {"lb_add_entry Ann x", "Failed to parse Score 'x'"},
        {"lb_add_entry Ann 2147483648", "Failed to parse Score '2147483648'"},
        {"lb_save", "OK"},
        {"lb_load", "OK"},
    });
    Restart();
    EXPECT_THAT(CurrentGame().Leaderboard->Entries(), testing::ElementsAre(Entry{"Ann", 500}));
}

TEST_F(GameCommandsTest, CheatsShieldThePlanetAndHandOutWeapons)
{
    // Given in the menu, where there is no level yet; nodamage carries over into the game started
    // next, so the p key cannot destroy the planet.
    ExpectReplies({{"allwpn", "OK"}, {"nowpn", "OK"}, {"nodamage", "NoDamage is True"}});
    StartNewGame();
    PressKeys("p");
    EXPECT_TRUE(Homeworld().IsLiving());

    const WeaponsCollection& weapons = Roster();
    EXPECT_EQ(Enter("allwpn"), "OK");
    EXPECT_TRUE(weapons.DeathWave->IsActivated());
    EXPECT_EQ(Enter("nowpn"), "OK");
    EXPECT_TRUE(weapons.DeathWave->IsLocked());
    EXPECT_TRUE(weapons.LaserGun->CanFire());

    EXPECT_EQ(Enter("nodamage"), "NoDamage is False");
    PressKeys("p");
    EXPECT_FALSE(Homeworld().IsLiving());
}

TEST_F(GameCommandsTest, ResetInTheMenuForgetsTheSavedGameAndTheTutorial)
{
    PlayIntoThirdStage();
    AbandonGame();
    RunUntil([] { return CanTap("Continue"); });

    EXPECT_EQ(Enter("reset"), "OK");
    // Gives a Continue button that is slow to return the time to show up.
    RunFor(1);
    EXPECT_FALSE(CanTap("Continue"));
    StartNewGame();
    EXPECT_NE(FindWidget("Tutorial"), nullptr);
}

TEST_F(GameCommandsTest, ResetDuringARunStartsItOverWhateverIsShowing)
{
    const std::map<std::string, std::function<void()>> moments{
        {"in play", [] {}},
        {"after another reset", [] { Enter("reset"); }},
        {"paused", [&] { Press("Pause"); }},
        {"between stages", [] { FinishStage(); }},
        {"won", [] { CurrentLevel().OnGameFinished(); }},
        {"lost", [&] { LoseGame(); }},
        {"in the last frame of the planet's explosion",
         [&] {
             PressKeys("p");
             const Planet& planet = Homeworld();
             // Stops when one more frame would reach the end of the explosion, so the reset meets
             // the end of the game in the same frame.
             RunUntil([&] { return planet.ExplodingTime() + Time::FrameTime() >= planet.ExplodingDuration(); });
         }},
    };
    for (const auto& [moment, reach] : moments)
    {
        SCOPED_TRACE(moment);
        Restart();
        PlayIntoThirdStage();
        int stagesStarted = 0;
        // Subscribed after the third stage has begun, so only starts that follow from here count.
        // Two resets in one frame must still give one start.
        CurrentLevel().StageStarted.Subscribe([&] { ++stagesStarted; });
        reach();
        Enter("reset");
        RunFor(2);

        EXPECT_EQ(stagesStarted, 1);
        EXPECT_EQ(StageId(), 1);
        EXPECT_FALSE(Stages().IsStageSaved());
        EXPECT_TRUE(Roster().LaserGun->CanFire());
        EXPECT_THAT(CurrentLevel().Aliens(), testing::Not(testing::IsEmpty()));
        EXPECT_TRUE(CanTap("Pause"));
    }
}

} // namespace

} // namespace Ravelmor
