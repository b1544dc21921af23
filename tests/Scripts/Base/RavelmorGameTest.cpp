/*
 * Starts the game against prepared preferences and checks what it makes of them: sound volumes,
 * the saved score, the state of a level under way and the list of levels done. Values are stored
 * before the step that reads them, which is Boot for the sound settings and the run for the level
 * state.
 */
#include "Scripts/Base/RavelmorGameModeMeta.h"
#include "Scripts/Base/RavelmorLevelState.h"
#include "Scripts/Game/Score.h"
#include "framework/Components/Games/GameMeta.h"
#include "platform/Storage/Preferences.h"
#include "tests/Scripts/GameModeFixture.h"

namespace Ravelmor
{

namespace
{

class RavelmorGameTest : public GameModeFixture
{
protected:
    static constexpr const char* LevelStateKey = "test.RavelmorLevelState.LevelState";

    /// Starts a run, whose scene is still loading when this returns.
    void StartRun()
    {
        auto& mode = Asset::Create<RavelmorGameModeMeta>("Mode");
        // With a single scene, 0 is the one valid index, which the cases with a CurrentSceneId of
        // 1 and -1 rely on.
        mode.SceneNames = {"Level"};
        App::Instance()->GameModes = {mode};
        App::Instance()->GameMetas = {Asset::Create<GameMeta>("Game")};
        SceneManager::Current().Register("Level", [](Scene&) {});
        game->Run();
    }
};

TEST_F(RavelmorGameTest, AppliesTheStoredSoundSettingsWithinTheirRange)
{
    Boot();
    // The default setting of 0.5 is heard at half, 0.25. Below, 40 is held to 1 and so heard as
    // 0.5.
    EXPECT_EQ(Audio::Instance()->MusicVolume(), 0.25F);
    EXPECT_EQ(Audio::Instance()->EffectsVolume(), 1);
    EXPECT_EQ(Stored(PrefsKeys::MusicVolume), "0.5");

    Store(PrefsKeys::MusicVolume, "40");
    Store(PrefsKeys::EffectsEnabled, "false");
    Boot();
    EXPECT_EQ(Audio::Instance()->MusicVolume(), 0.5F);
    EXPECT_EQ(Audio::Instance()->EffectsVolume(), 0);
    EXPECT_EQ(Audio::Instance()->LoopEffectsVolume(), 0);
}

TEST_F(RavelmorGameTest, ANegativeStoredScoreLoadsAsZero)
{
    Store(PrefsKeys::SavedScore, "-20");
    Boot();
    game->Score->Load();
    EXPECT_EQ(game->Score->GameScore(), 0);
}

// Every restart here also quits while the level's scene is loading.
TEST_F(RavelmorGameTest, RunReplacesALevelStateThatCannotBeLoaded)
{
    // The first case can be loaded and keeps its time. In the two with a scene id the time of 12
    // is valid, yet 0 is expected, since a bad state is dropped whole.
    const std::pair<const char*, double> cases[] = {
        {R"({"Time":12})", 12},
        {R"({"Time":-1})", 0},
        {R"({"Time":12,"CurrentSceneId":1})", 0},
        {R"({"Time":12,"CurrentSceneId":-1})", 0},
        {"null", 0},
    };
    for (const auto& [stored, time] : cases)
    {
        Boot();
        Preferences::Current().Set(LevelStateKey, stored);
        StartRun();
        ASSERT_NE(game->Level(), nullptr) << stored;
        EXPECT_EQ(game->Level()->State()->Time(), time) << stored;
    }
}

TEST_F(RavelmorGameTest, ASecondRunDoesNotAddASecondLevel)
{
    Boot();
    StartRun();
    game->Run();
    EXPECT_EQ(game->Owner().FindAll<Level>().size(), 1U);
}

TEST_F(RavelmorGameTest, ResetProgressForgetsOnlyTheLevelsDone)
{
    Boot();
    game->ResetProgress();
    // Resetting with nothing stored must not write a state.
    EXPECT_EQ(Preferences::Current().Get(LevelStateKey), std::nullopt);

    RavelmorLevelState state;
    state.SetTime(3);
    state.SetLevelDone("a");
    // Done twice, yet listed once.
    state.SetLevelDone("a");
    game->SaveState(state);
    EXPECT_THAT(game->LoadState<RavelmorLevelState>()->LevelsDone.value(), testing::ElementsAre("a"));

    game->ResetProgress();
    EXPECT_FALSE(game->LoadState<RavelmorLevelState>()->IsLevelDone("a"));
    EXPECT_EQ(game->LoadState<RavelmorLevelState>()->Time(), 3);
}

} // namespace

} // namespace Ravelmor
