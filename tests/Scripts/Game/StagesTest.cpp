/*
 * Plays stages without any real aliens: waves are begun and ended by hand, and deaths are reported
 * to the stage directly. BootWithWaves supplies a first stage whose entries share one wave twice,
 * and the tests follow its position, progress and alien counts. Others boot twice to see which
 * stage a saved game resumes at.
 */
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/RandomWave.h"
#include "Scripts/Game/SpawnArea/SpawnArea.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/StagesCollection.h"
#include "tests/Scripts/GameModeFixture.h"

namespace Ravelmor
{

namespace
{

class StagesTest : public GameModeFixture
{
protected:
    StagesCollection& Stages() { return *game->StagesCollection; }

    RandomWave& AddWave(const char* name, AlienTypeEnum type, int count)
    {
        SceneObject& object = game->Owner().CreateChild(name);
        // Made inactive first, so that the wave is added to an inactive object.
        object.SetActive(false);
        auto& wave = object.Add<RandomWave>();
        wave.AlienTypes = {type};
        wave.SpawnAreas = {game->GamePositions->Owner().FindInChildren<SpawnArea>()};
        // The count before any difficulty scaling; Count() gives the scaled one.
        wave.SetAuthoredCount(count);
        return wave;
    }

    /// The first stage plays a swarm of 7 twice and then a boss, with half as many aliens again by difficulty.
    Stage& BootWithWaves()
    {
        customize = [this] {
            swarm = AddWave("swarm", AlienTypeEnum::Basic, 7);
            boss = AddWave("boss", AlienTypeEnum::Boss02, 2);
        };
        Boot();
        // Turns the swarm's 7 into 10 (from 10.5), while the boss wave keeps its 2.
        game->GameSettings->DifficultySettings->WaveSpawnCountMultiplier = 1.5F;
        Stage& stage = *Stages().GetStage(0);
        stage.Waves = {swarm, swarm, boss};
        return stage;
    }

    Ref<RandomWave> swarm;
    Ref<RandomWave> boss;
};

TEST_F(StagesTest, AResumedGameStartsAfterTheStageThatWasSaved)
{
    Boot();
    EXPECT_FALSE(Stages().IsStageSaved());
    Stages().StartNewGame();
    Stages().LoadNextStage();
    // Saves stage 2 as done, so resuming after the restart gives stage 3, which is the last.
    Stages().SaveStageProgress();

    Boot();
    Stages().LoadSavedStage();
    EXPECT_EQ(Stages().CurrentStage()->Title(), "Stage 3");
    EXPECT_TRUE(Stages().IsStageFinal());
    EXPECT_EQ(Stages().LoadNextStage(), nullptr);

    Stages().ClearSavedStage();
    Stages().SaveStageProgress();
    EXPECT_EQ(Stored(PrefsKeys::SavedStageId), "-1") << "the last stage has nothing to save";
}

TEST_F(StagesTest, ASavedStageThatDoesNotExistResumesAtTheFirst)
{
    Store(PrefsKeys::SavedStageId, "4");
    Boot();
    EXPECT_FALSE(Stages().IsStageSaved());
    Stages().LoadSavedStage();
    EXPECT_EQ(Stages().CurrentStage()->Id(), 1);
}

TEST_F(StagesTest, AStageStepsOnceThroughEachEntryEvenARepeatedOne)
{
    Stage& stage = BootWithWaves();
    int finishes = 0;
    stage.StageFinished.Subscribe([&] { ++finishes; });

    stage.Begin();
    // Ending the first entry starts the second within the same call. Both are the same wave
    // object, so the stage has to track its position by entry: the wave is running again and the
    // text says 2/3.
    swarm->End();
    EXPECT_EQ(stage.ToString(), "Stage 1 | 2/3");
    EXPECT_TRUE(swarm->IsRunning());
    EXPECT_FALSE(stage.AreAllWavesSpawned());

    swarm->End();
    EXPECT_EQ(stage.CurrentWave(), boss.Get());
    // Already true once the last wave has begun, before it ends.
    EXPECT_TRUE(stage.AreAllWavesSpawned());

    boss->End();
    // A second End of the same wave must not finish the stage again.
    boss->End();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(stage.CurrentWave(), nullptr);
}

TEST_F(StagesTest, ProgressCountsScaledWavesAndNeverFalls)
{
    Stage& stage = BootWithWaves();
    stage.Begin();
    EXPECT_EQ(stage.TotalAliensCount(), 10 + 10 + 2);

    // Only the number of deaths matters here, so empty references will do: 11 of 22 is 0.5.
    stage.OnAliensDied(std::vector<Ref<Alien>>(11));
    EXPECT_EQ(stage.Progress(), 0.5F);
    // A far larger total would push the ratio almost to 0, but the progress reached so far is
    // kept.
    stage.UpdateTotalAliensCount(std::numeric_limits<int>::max());
    EXPECT_EQ(stage.Progress(), 0.5F);
}

TEST_F(StagesTest, OverridesHoldOnlyWhileTheWaveRuns)
{
    BootWithWaves();
    *game->Overrides->GetWaveOverrides("swarm", true) = {{AlienTypeEnum::Exploder}, {"right"}, 20};
    game->Overrides->GetWaveOverrides("boss", true);

    swarm->Begin();
    // The overridden count is scaled too: 20 * 1.5 = 30.
    EXPECT_EQ(swarm->Count(), 30);
    EXPECT_EQ(swarm->AlienTypes, std::vector{AlienTypeEnum::Exploder});
    EXPECT_EQ(swarm->SpawnAreas.at(0)->Name(), "right");

    // End puts the authored types, areas and count back, so the override does not leak into a
    // later use of the wave.
    swarm->End();
    EXPECT_EQ(swarm->Count(), 10);
    EXPECT_EQ(swarm->AlienTypes, std::vector{AlienTypeEnum::Basic});
    EXPECT_EQ(swarm->SpawnAreas.at(0)->Name(), "left");

    boss->Begin();
    EXPECT_TRUE(boss->IsBossWave() && !boss->SpawnAreas.empty()) << "an empty record changes nothing";
    EXPECT_EQ(boss->Count(), 2);
}

} // namespace

} // namespace Ravelmor
