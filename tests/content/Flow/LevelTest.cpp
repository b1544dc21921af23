/*
 * Follows a level from its first wave to its clearing away: when aliens spawn, when a wave counts
 * as finished, what scores, when the tutorial ends and what remains once a run is left. Several
 * tests rewrite the first wave through TuneFirstWave after the boot and before the game starts, so
 * that the run begins with known content. Others repeat one scenario over a table of actions or a
 * range of frame counts, to make the same event fall at different moments. Many checks depend on
 * the exact frame, so a Step more or less can change what is tested.
 */
#include "Scripts/GUI/Camera/GUICamera.h"
#include "Scripts/GUI/GameInfo.h"
#include "Scripts/GUI/OverlayAndModal/BossInfo.h"
#include "Scripts/GUI/OverlayAndModal/TutorialHand.h"
#include "Scripts/Game/Alien/AlienBasic.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Camera.h"
#include "platform/Scene/Destroy.h"
#include "platform/UI/CanvasGroup.h"
#include "tests/content/Flow/FlowTest.h"

namespace Ravelmor
{

namespace
{

/// A part of a designer's Template that takes its object away as soon as it is switched on.
class SelfDestruct final : public SceneComponent
{
    // Destroys at once, so the object vanishes while its own activation is still under way.
    void OnEnabled() override { DestroyImmediate(&Owner()); }
};

class LevelFlowTest : public FlowTest
{
protected:
    /// Replaces what the first wave of the game holds, with no scaling by the difficulty.
    static RandomWave& TuneFirstWave(const RandowWaveOverrides& content)
    {
        // Needs a booted game. The cast throws if the first wave is not a RandomWave.
        auto& wave = dynamic_cast<RandomWave&>(*Stages().GetStage(0)->Waves.at(0));
        *CurrentGame().Overrides->GetWaveOverrides(wave.Name(), true) = content;
        Difficulty().WaveSpawnCountMultiplier = 1;
        return wave;
    }

    // Sits 200 above Sky, where the tests shoot, so the extra alien does not share the target's
    // place.
    static constexpr Vector2 Aside = Sky + Vector2(0, 200);

    /// Placed, and still inactive until the end of the frame.
    static Alien& SpawnAside() { return CurrentLevel().AlienSpawner().SpawnAlien(AlienTypeEnum::SittingDuck, Aside); }
};

TEST_F(LevelFlowTest, AWaveSpawnsByItsClockAndWalksItsAreasFromTheSecondOn)
{
    BootToMenu();
    const auto& points = CurrentGame().GamePositions->SpawnPoints;
    RandomWave& wave = TuneFirstWave({{}, {points.at(0)->Name(), points.at(1)->Name(), points.at(2)->Name()}, 4});
    wave.SpawnAreaSelection = RandomWave::SpawnAreaSelectionEnum::Sequence;
    // Spawns fall due every 20.25 frames. Three gaps make 60.75, and the test expects the fourth
    // spawn 60 frames after the first, at 61. A clock that began anew at each spawn and rounded up
    // would need 21 frames a time and reach 64, so the remainder has to be carried over.
    CurrentGame().GameSettings->SpawnRate = 1 / (20.25F * static_cast<float>(FrameLength));
    StartNewGame();
    CurrentLevel().RestartLevel();
    Step();

    std::vector<std::pair<int, Vector2>> spawns;
    // Subscribed after the restart and one step, so frames are counted from here and earlier
    // spawns are left out.
    CurrentLevel().AlienSpawner().OnAlienSpawned.Subscribe([&, start = Time::FrameCount()](const Alien& alien) {
        spawns.emplace_back(Time::FrameCount() - start, alien.Owner().Position());
    });
    Step(100);
    const auto spawn = [&](int frame, int point) { return std::pair(frame, points[point]->GenerateSpawnPoint()); };
    // The points run 1, 2, 0, 1, starting at the second and wrapping after the third. A fifth
    // spawn would have been due well within the 100 frames, so the list also shows that the wave
    // stops at four.
    EXPECT_THAT(spawns, testing::ElementsAre(spawn(1, 1), spawn(21, 2), spawn(41, 0), spawn(61, 1)));
}

TEST_F(LevelFlowTest, AWaveOfNoneSpawnsOneAndWaitsForEveryAlienThatJoinsIt)
{
    BootToMenu();
    const RandomWave& wave = TuneFirstWave({{AlienTypeEnum::SittingDuck}, {}, 0});
    StartNewGame();
    Alien& latecomer = Spawn(AlienTypeEnum::SittingDuck, Sky);
    // One alien comes from the wave, despite its count of 0, and the other is the latecomer.
    ASSERT_EQ(CurrentLevel().Aliens().size(), 2U);

    Alien& first = *CurrentLevel().Aliens().front();
    Kill(first);
    RunFor(2);
    // The wave's own alien is dead by now, but the latecomer still holds the wave open.
    EXPECT_FALSE(wave.IsFinished());
    Kill(latecomer);
    RunUntil([&] { return wave.IsFinished(); }, 2);
    EXPECT_EQ(GameScore(), 0) << "only lasers score";
}

TEST_F(LevelFlowTest, ABossWaveHidesTheScoreAndItsEscortsEarnNothing)
{
    BootToMenu();
    TuneFirstWave({{AlienTypeEnum::Boss01}, {}, 1});
    StartNewGame();
    const auto& panel = The<GameInfo>().Owner().Get<CanvasGroup>();
    EXPECT_EQ(panel.Alpha(), 0);

    const Alien& escort = Spawn(AlienTypeEnum::SittingDuck, Sky);
    Shoot(Sky);
    RunUntil([&] { return !escort.IsRunning(); }, 2);
    EXPECT_EQ(GameScore(), 0);
    // The escort's death is counted although it earns no points.
    EXPECT_EQ(CurrentLevel().Stage()->TotalDeadAliens(), 1);

    CurrentLevel().LoadNextWave();
    EXPECT_EQ(panel.Alpha(), 1);
}

TEST_F(LevelFlowTest, OnlyTheFirstWaveOfTheFirstStageEndsTheTutorialAlsoAfterTryingAgain)
{
    BootToMenu();
    ContinueAt(2);
    // Passing a wave in stage 2 must not end the tutorial, which the new game below proves by
    // showing the hand again.
    CurrentLevel().LoadNextWave();
    AbandonGame();

    StartNewGame();
    EXPECT_TRUE(IsUp<TutorialHand>());
    LoseGame();
    EXPECT_FALSE(IsUp<TutorialHand>());
    Press("Try Again");
    EXPECT_TRUE(IsUp<TutorialHand>());
    CurrentLevel().LoadNextWave();
    EXPECT_FALSE(IsUp<TutorialHand>());
    // Once ended, the tutorial is also recorded in the preferences.
    EXPECT_TRUE(GamePrefs::Read<bool>(PrefsKeys::TutorialHand));
}

TEST_F(LevelFlowTest, AnAlienThatGoesBackToThePoolUnactivatedKeepsNothingOfItsSpawn)
{
    const std::pair<const char*, std::function<void()>> clearances[] = {
        {"next wave", [] { CurrentLevel().LoadNextWave(); }},
        {"restart", [] { CurrentLevel().RestartLevel(); }},
        {"end", [] { CurrentGame().EndLevelImmediate(); }},
    };
    for (const auto& [name, clear] : clearances)
    {
        SCOPED_TRACE(name);
        BootToMenu();
        StartNewGame();
        const Wave& wave = *CurrentLevel().Stage()->CurrentWave();
        // No frame passes between this spawn and the clearance, so the alien is cleared while
        // still waiting to be activated.
        auto& alien = dynamic_cast<AlienBasic&>(CurrentLevel().AlienSpawner().SpawnAlien(AlienTypes::Basic, Sky));
        alien.SetIsSplitted(true);

        clear();
        // Checked before the next step: the wave must stop counting the waiting alien at once.
        EXPECT_TRUE(wave.IsFinishConditionMet());
        EXPECT_EQ(alien.Target(), nullptr);
        EXPECT_FALSE(alien.IsSplitted());
        Step();
        // The end of the frame must not activate an alien that has already been given back.
        EXPECT_FALSE(alien.Owner().IsActive());
    }
}

TEST_F(LevelFlowTest, AnAlienDestroyedWhileAWaveRunsLeavesTheRestOfTheWaveToBePlayed)
{
    // The three moments are an alien already active, one placed but still inactive, and one that
    // is destroyed by its own activation.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"in play", [this] { Destroy(&Spawn(AlienTypeEnum::SittingDuck, Aside).Owner()); }},
        {"on its way in", [] { DestroyImmediate(&SpawnAside().Owner()); }},
        {"as it arrives", [] { SpawnAside().Owner().Add<SelfDestruct>(); }},
    };
    for (const auto& [name, destroyOne] : ends)
    {
        SCOPED_TRACE(name);
        BootToMenu();
        const RandomWave& wave = TuneFirstWave({{AlienTypeEnum::SittingDuck}, {}, 0});
        StartNewGame();
        Alien& target = Spawn(AlienTypeEnum::SittingDuck, Sky);
        Alien& wavesOwn = *CurrentLevel().Aliens().front();

        destroyOne();
        RunFor(1);
        // Only the target and the wave's own alien are left, and the list holds no empty reference
        // to the destroyed one.
        EXPECT_EQ(CurrentLevel().Aliens().size(), 2U);
        EXPECT_TRUE(std::ranges::all_of(CurrentLevel().Aliens(), [](const Ref<Alien>& alien) { return bool(alien); }));

        Kill(wavesOwn);
        RunUntil([&] { return !wavesOwn.IsRunning(); }, 2);
        Shoot(Sky);
        RunUntil([&] { return !target.IsRunning(); }, 2);
        // Killing the wave's own alien directly earned nothing, so all 10 points come from the
        // shot.
        EXPECT_EQ(GameScore(), 10) << "one laser kill";
        // The destroyed alien must not be waited for, or the wave would never finish.
        RunUntil([&] { return wave.IsFinished(); }, 2);
    }
}

TEST_F(LevelFlowTest, LeavingInTheMiddleOfTheBannersLeavesNothingOverTheMenu)
{
    BootToMenu();
    TuneFirstWave({{AlienTypeEnum::Boss01}, {}, 1});
    StartNewGame();
    // Leaves while the looping sound of the banners is playing, so that both the banners and the
    // sound are cut off midway.
    RunUntil([] { return Playing("Loops/type") > 0; });
    AbandonGame();

    EXPECT_THAT(FindAllInScenes<Overlay>(), testing::IsEmpty());
    EXPECT_THAT(FindAllInScenes<Modal>(), testing::IsEmpty());
    EXPECT_THAT(FindAllInScenes<BaseObject>(), testing::IsEmpty());
    EXPECT_EQ(CurrentGame().RavelmorLevel(), nullptr);
    // The level's camera must be gone as well, with the menu's camera the main one again.
    EXPECT_EQ(&Ref(Camera::Main())->Owner(), &CurrentGame().GUICamera->Owner());
    EXPECT_EQ(Playing("Loops/"), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelFlowTest, ARunThatStartsBeforeTheLastHasBeenClearedAwayIsSound)
{
    BootToMenu();
    for (int framesInMenu = 0; framesInMenu < 3; ++framesInMenu)
    {
        StartNewGame();
        App::Instance()->GoToMenu();
        // With 0 frames the next run starts before the menu has had a single frame, and with 1 or
        // 2 while the last run may still be on its way out.
        Step(framesInMenu);
        CurrentGame().StartNewGame();
        CurrentGame().Run();
        RunFor(1);

        // A second planet would mean that the earlier level is still there.
        EXPECT_EQ(FindAllInScenes<Planet>().size(), 1U);
        EXPECT_FALSE(CurrentLevel().Aliens().empty());
        AbandonGame();
    }
}

TEST_F(LevelFlowTest, QuittingAtAnyPointOfTheWayIntoARunKeepsTheSavedGame)
{
    BootToMenu();
    ContinueAt(2, 500);
    // Boots again 0 to 4 frames after Continue was tapped, each time on the same saved game. Stage
    // 2 and the 500 points are checked only after the last round, so a loss in any of them would
    // show.
    for (int frames = 0; frames < 5; ++frames)
    {
        BootToMenu();
        RunUntil([] { return TryTap("Continue"); });
        Step(frames);
    }
    BootToMenu();
    Press("Continue");
    EXPECT_EQ(StageId(), 2);
    EXPECT_EQ(GameScore(), 500);
}

} // namespace

} // namespace Ravelmor
