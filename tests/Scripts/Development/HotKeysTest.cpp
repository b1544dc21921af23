/*
 * Presses single keys that spawn, destroy, skip and change speed in the development build, and
 * reads the overlay that reports on the run. PressKeys gives each key its own frame, while
 * TypeText followed by one Step delivers a whole string in the same frame, and the difference
 * matters to the results. InFirstAndSecondRun repeats a check in a new run, which catches a key or
 * a label still tied to the first run's level. Several tests press keys at moments when they must
 * do nothing.
 */
#include "Scripts/GUI/DebugHUD.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Game/SpawnArea/SpawnArea.h"
#include "Scripts/Utility/DevTools.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/Core/Time.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/UI/Controls/EventSystem.h"
#include "tests/Scripts/Development/DevelopmentTest.h"

#include <fmt/format.h>

namespace Ravelmor
{

namespace
{

// Leaves out 9, 0 and the backquote, so pressing all of these changes neither the time scale nor
// the console.
constexpr std::string_view AllHotKeys = "qwertyu1234szxmvkp";

class HotKeysTest : public DevelopmentTest
{
protected:
    static DebugHUD& Overlay() { return The<DebugHUD>(); }
    static const SpawnArea& SelectedArea() { return *FindInScenes<DevTools>()->SelectedSpawnArea; }

    // Aliens stay in the level's list while they explode, hence the test for living ones.
    static std::ptrdiff_t CountLiving(bool bosses)
    {
        return std::ranges::count_if(CurrentLevel().Aliens(), [bosses](const Ref<Alien>& alien) {
            return alien->IsLiving() && (alien->AlienClass() == AlienClassEnum::Boss) == bosses;
        });
    }

    void InFirstAndSecondRun(const std::function<void()>& check)
    {
        for (const char* run : {"first run", "second run"})
        {
            SCOPED_TRACE(run);
            StartEmptySky();
            // Held from before the check, which may skip to another wave. It is switched on again
            // afterwards so that the silence does not last into later runs.
            const Ref<Wave> silencedWave = CurrentLevel().Stage()->CurrentWave();
            check();
            AbandonGame();
            silencedWave->SetSwitchedOn(true);
        }
    }
};

TEST_F(HotKeysTest, SpawnKeysSpawnOneAlienEachAndTheDestroyKeysTellBossesApart)
{
    using enum AlienTypeEnum;
    const std::vector<std::pair<const char*, AlienTypeEnum>> keys{
        {"q", Basic},         {"w", BasicBuffed},     {"e", PartiallyShielded},
        {"r", FullyShielded}, {"t", SpecialMovement}, {"y", SpiralMovement},
        {"u", Exploder},      {"1", Boss01},          {"2", Boss02},
        {"3", Boss03},        {"4", Boss04}};
    InFirstAndSecondRun([&] {
        for (std::size_t count = 0; const auto& [key, type] : keys)
        {
            PressKeys(key);
            ASSERT_EQ(CurrentLevel().Aliens().size(), ++count) << key;
            const Alien& alien = *CurrentLevel().Aliens().back();
            EXPECT_EQ(alien.AlienType(), type) << key;
            EXPECT_EQ(alien.Owner().Position(), SelectedArea().Owner().Position()) << key;
        }
        // Of the eleven aliens seven are ordinary and four are bosses; z takes the seven and
        // leaves the four. Then q adds one that x must spare.
        PressKeys("z");
        EXPECT_EQ(CountLiving(/*bosses=*/false), 0);
        EXPECT_EQ(CountLiving(/*bosses=*/true), 4);
        PressKeys("qx");
        EXPECT_EQ(CountLiving(/*bosses=*/false), 1);
        EXPECT_EQ(CountLiving(/*bosses=*/true), 0);
    });
}

TEST_F(HotKeysTest, AliensThatAreDestroyedInTheFrameOfTheirSpawnGoBackToThePool)
{
    StartEmptySky();
    InputDriver::TypeText("qwertyu1234zx");
    Step();
    const std::vector<Ref<Alien>> spawned = CurrentLevel().Aliens();
    ASSERT_EQ(spawned.size(), 11);
    for (const Ref<Alien>& alien : spawned)
        RunUntil([&] { return !alien->IsRunning(); }, 3, alien->Name());
}

TEST_F(HotKeysTest, TheCycleKeyGoesRoundThePointsAndThenTheLines)
{
    const GamePositions& positions = *CurrentGame().GamePositions;
    std::vector<std::string> visited;
    // One step more than there are areas, so the last visit wraps round to the first. With two
    // points and one line the visits would be point, point, line, point.
    for (std::size_t step = 0; step <= positions.SpawnAreas().size(); ++step, PressKeys("s"))
    {
        visited.push_back(SelectedArea().Name());
        EXPECT_EQ(Overlay().SelectedSpawnAreaText->Text(), visited.back());
    }
    EXPECT_EQ(visited.front(), "centerTop");
    EXPECT_EQ(visited[positions.SpawnPoints.size()], "topLine");
    EXPECT_EQ(visited.back(), "centerTop");
}

TEST_F(HotKeysTest, OtherKeysRechargeToggleAndSkip)
{
    InFirstAndSecondRun([&] {
        Enter("allwpn");
        const WeaponCharging& meter = *Roster().DeathWave->Charging;
        PressKeys("mm");
        EXPECT_NEAR(meter.Progress, 0.1, 0.01);

        for (const bool isShown : {false, true})
        {
            PressKeys("v");
            EXPECT_EQ(Overlay().IsRunning(), isShown);
        }

        PressKeys("qk");
        EXPECT_EQ(CurrentLevel().Stage()->CurrentWaveIndex(), 1);
    });
}

TEST_F(HotKeysTest, TheSpeedKeysStepBetweenStandstillAndFullSpeed)
{
    InFirstAndSecondRun([&] {
        PressKeys("0");
        EXPECT_EQ(Time::Scale(), 1);
        PressKeys("999");
        EXPECT_NEAR(Time::Scale(), 0.7, 1e-5);
        // Seven more steps of 0.1 from 0.7 must land on exactly 0, and rounding errors may not add
        // up to a remainder. Further presses at either end change nothing.
        PressKeys("9999999");
        EXPECT_EQ(Time::Scale(), 0);
        PressKeys("9");
        EXPECT_THAT(Pane(), testing::EndsWith("TimeScale:0\n"));
        PressKeys("0000000000");
        EXPECT_EQ(Time::Scale(), 1);
    });
}

TEST_F(HotKeysTest, TheSpeedKeysDoNotEndAPause)
{
    StartNewGame();
    Press("Pause");
    // If the keys were acted on, 9 would stay at 0 and 0 would then raise the scale to 0.1,
    // letting the paused game creep on.
    PressKeys("90");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(HotKeysTest, KeysAreSilentFromTheMomentTheConsoleOpensUntilItCloses)
{
    StartEmptySky();
    // Both characters arrive in one frame, so q must already be ignored in the frame that opens
    // the console.
    InputDriver::TypeText("`q");
    Step();
    // Takes the focus off the input field, so that the silence has to come from the open console
    // and not from a field that takes the keys.
    EventSystem::Current()->SetSelectedObject(nullptr);
    PressKeys("q9kp");
    EXPECT_THAT(CurrentLevel().Aliens(), testing::IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Homeworld().IsLiving());

    PressKeys("`q");
    EXPECT_EQ(CurrentLevel().Aliens().size(), 1);
}

TEST_F(HotKeysTest, KeysAreSilentWhileANameIsTyped)
{
    // With an empty leaderboard the boss score added below is enough to be asked for a name.
    Enter("lb_clear");
    StartEmptySky();
    CurrentGame().Score->AddBossScore(Spawn(AlienTypeEnum::Basic, Sky));
    PressKeys("p");
    Press("Name");

    InputDriver::TypeText("pk9`vs");
    Step(2);
    EXPECT_EQ(FindWidget("Name")->Get<TextField>().Text(), "pk9`vs");
    EXPECT_FALSE(Console().IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Overlay().Owner().IsActive());
    EXPECT_EQ(SelectedArea().Name(), "centerTop");
}

TEST_F(HotKeysTest, KeysDoNoHarmWhileNoWaveRuns)
{
    const auto pressAll = [&] {
        InputDriver::TypeText(AllHotKeys);
        Step();
    };
    pressAll();

    // The first delivery of input after this is in the level's first frame, before its stage has begun.
    CurrentGame().StartNewGame();
    CurrentGame().Run();
    pressAll();
    ASSERT_TRUE(Homeworld().IsLiving());
    EXPECT_EQ(CurrentLevel().Stage()->CurrentWaveIndex(), 0);

    FinishStage();
    Step();
    pressAll();
    EXPECT_THAT(CurrentLevel().Aliens(), testing::IsEmpty());
    Press("Next");
    EXPECT_EQ(CurrentLevel().LevelStatus(), LevelStatusEnum::Playing);

    LoseGame();
    PressKeys("kkkkkkkk");
    pressAll();
    EXPECT_FALSE(Stages().IsStageSaved());
    Press("Try Again");

    CurrentLevel().OnGameFinished();
    pressAll();
    EXPECT_EQ(CurrentLevel().LevelStatus(), LevelStatusEnum::Victory);

    Press("Main Menu");
    for (int frame = 0; frame < 40; ++frame)
        pressAll();
    EXPECT_EQ(CurrentGame().RavelmorLevel(), nullptr);
}

TEST_F(HotKeysTest, WhatIsPressedDuringAPausePlaysOutAfterIt)
{
    StartNewGame();
    Press("Pause");
    PressKeys(AllHotKeys);
    Press("Resume");
    // Try Again can only be there because p was taken up after the pause and the planet was lost.
    Press("Try Again");
    EXPECT_EQ(CurrentLevel().LevelStatus(), LevelStatusEnum::Playing);
}

TEST_F(HotKeysTest, TheOverlayFollowsEachRunFromItsStart)
{
    Tune({"select basicNoSplit", "hp 1", "selectbullet laser", "damage 1"});
    InFirstAndSecondRun([&] {
        const auto expectClocks = [](std::string_view stage, std::string_view game) {
            EXPECT_EQ(Overlay().StageTimeText->Text(), stage);
            EXPECT_EQ(Overlay().GameTimeText->Text(), game);
        };
        Stage& stage = *CurrentLevel().Stage();
        RunFor(61);
        expectClocks("Stage: 1:01", "Game: 1:01");

        Spawn(AlienTypeEnum::BasicNoSplit, Sky);
        Shoot(Sky);
        Step();
        EXPECT_EQ(Overlay().StageText->Text(), stage.ToString());
        EXPECT_THAT(Overlay().WaveText->Text(), testing::StartsWith("stage1wave1 "));
        EXPECT_EQ(Overlay().AliensCountText->Text(), fmt::format("1/{}", stage.TotalAliensCount()));

        // The argument is added to the total: with 30 aliens it is -29, leaving 1. As one has been
        // shot the stage is complete, and both clocks stop at 1:02 though 5 s pass.
        stage.UpdateTotalAliensCount(1 - stage.TotalAliensCount());
        RunFor(5);
        expectClocks("Stage: 1:02", "Game: 1:02");

        FinishStage();
        Press("Next");
        RunFor(2);
        expectClocks("Stage: 0:02", "Game: 1:04");
    });
}

TEST_F(HotKeysTest, TheOverlayIsShownByCommandAndItsButtonsSkipAndWin)
{
    // Only the exact word off hides the overlay; OFF counts as a request to show it.
    for (const auto& [line, isShown] :
         {std::pair{"debug_hud off", false}, {"debug_hud OFF", true}, {"debug_hud", true}})
    {
        EXPECT_EQ(Enter(line), "OK");
        EXPECT_EQ(Overlay().Owner().IsActive(), isShown) << line;
    }

    StartNewGame();
    // Two taps before one Step skip a single wave.
    ASSERT_TRUE(TryTap("Skip") && TryTap("Skip"));
    Step();
    EXPECT_EQ(CurrentLevel().Stage()->CurrentWaveIndex(), 1);
    Press("Win");
    EXPECT_EQ(CurrentLevel().LevelStatus(), LevelStatusEnum::Victory);
}

} // namespace

} // namespace Ravelmor
