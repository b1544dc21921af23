/*
 * Takes levels through loading, beginning, ending, saving and destruction, and checks the order in
 * which the game announces these steps. The fixture boots the application and subscribes to the
 * events, so each test reads one journal shared by the game, the level and the screens. Leaving a
 * run normally spreads over the following frames, and many tests interrupt that sequence: by
 * quitting, by starting a new run or by loading a level early. Others check which state is stored
 * and which one a new level receives.
 */
#include "framework/Modules/Game.h"

#include "platform/Core/Time.h"
#include "tests/framework/FrameworkTest.h"

namespace Olvane::Engine
{
namespace
{

class GameTest : public FrameworkTest
{
protected:
    void SetUp() override
    {
        // Booting comes first because it provides the game that the subscriptions need.
        Boot();
        Journal::Follow(game->LevelEnding, "ending");
        Journal::Follow(game->SavingLevelState, "saving");
        Journal::Follow(game->LevelEnded, "ended");
        Journal::Follow(game->LevelDestroying, "destroying");
        game->LevelDestroyed.Subscribe(
            [](const std::optional<std::string>& token) { Journal::Note("destroyed " + token.value_or("-")); });
    }

    // Activates the game without asking for a level, which leaves the loading to the test.
    void Activate() { app->GoToGame(app->GameMetas[0], app->GameModes[0]); }

    void LoadLevelWith(const SampleState& state)
    {
        // Each call hands out a fresh copy, so the level cannot change the caller's state.
        game->LoadLevel<SampleState, SampleLevel>([&] { return std::make_shared<SampleState>(state); });
    }
};

TEST_F(GameTest, GoingToTheMenuEndsSavesAndDestroysTheLevelOverTheNextFrames)
{
    StartRun();
    const Ref<Level> level = game->Level();
    static_cast<SampleState*>(level->State())->Visits = 3;
    game->SetScore4(12);
    game->SetCurrency3(2.5);
    RunFor(1);
    const double playTime = game->Timer().GameTimeFloat();

    app->GoToMenu("token");
    // The call itself only shows the menu. The first frame ends and saves the level, and the
    // second destroys it.
    EXPECT_THAT(Journal::Take(), ElementsAre("HomePage on"));
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("ending", "End", "saving", "ended"));
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("destroying", "destroyed token"));
    EXPECT_FALSE(level);
    EXPECT_TRUE(game->Timer().IsPaused());

    const auto stored = prefs->GetValue<SampleState>("sample.SampleState.LevelState");
    EXPECT_EQ(stored.Visits, 3);
    EXPECT_EQ(stored.Score4(), 12);
    EXPECT_EQ(stored.Currency3(), 2.5);
    // The level ends during the frame after the call, so the stored time is one frame longer than
    // the time read before it.
    EXPECT_NEAR(stored.Time(), playTime + FrameLength, 1e-4);
}

TEST_F(GameTest, AnImmediateDeactivationDoesItAllWithinTheCall)
{
    StartRun();
    EXPECT_TRUE(game->SetActive(false, {}, {}, false, "now"));
    EXPECT_FALSE(game->SetActive(false));
    // "HomePage on" follows "End" because the sample level asks for the menu when it ends.
    EXPECT_THAT(Journal::Take(),
                ElementsAre("ending", "End", "HomePage on", "saving", "ended", "destroying", "destroyed now"));

    // Coming back from the background must not restart the timer of an inactive game.
    Application::Current().SetInBackground(true);
    Application::Current().SetInBackground(false);
    EXPECT_TRUE(game->Timer().IsPaused());
}

TEST_F(GameTest, TheEndWaitsForThePredicateAndThenForTheDelayInRealTime)
{
    bool mayEnd = false;
    Game::DeactivateGameFn() = [&] { return mayEnd; };
    game->SetLevelEndDelay(2);
    StartRun();
    // With time scaled to zero, the delay can only pass in real time.
    Time::SetScale(0);
    app->GoToMenu();
    RunFor(1);
    EXPECT_THAT(Journal::Take(), ElementsAre("HomePage on"));

    mayEnd = true;
    // The delay starts only when the predicate allows the end, so after two seconds "ending" is
    // noted but the level is still there. One more frame does all the rest.
    RunFor(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("ending"));
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("End", "saving", "ended", "destroying", "destroyed -"));
}

TEST_F(GameTest, ALevelThatHasEndedByItselfIsOnlyDestroyed)
{
    StartRun();
    game->Level()->End();
    Step(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("End", "HomePage on", "destroying", "destroyed -"));
    // A level that ended by itself is destroyed without being saved, so no state is found.
    EXPECT_EQ(game->LoadState<SampleState>(), nullptr);
}

TEST_F(GameTest, ANewRunFirstFinishesAPendingDeactivationWhereverThatHasGot)
{
    struct Case
    {
        float delay;
        int frames;
    };
    // Without a delay, the new run arrives before the end, after the level was saved, or after it
    // was destroyed. The last case arrives while the delay is still running.
    for (const auto [delay, frames] : {Case{0, 0}, {0, 1}, {0, 2}, {1, 5}})
    {
        SCOPED_TRACE(fmt::format("delay {}, {} frames later", delay, frames));
        game->SetLevelEndDelay(delay);
        // Only the first pass finds no level; each later pass goes on with the run that the
        // previous one started.
        if (game->Level() == nullptr)
            StartRun();
        const Ref<Level> old = game->Level();
        app->GoToMenu("old");
        Journal::Take();
        Step(frames);

        RequestRun();
        // The old level is already gone when the request returns, before another frame has run.
        EXPECT_FALSE(old);
        RunFor(2);
        EXPECT_THAT(Journal::Take(),
                    ElementsAre("ending", "End", "saving", "ended", "destroying", "destroyed old", "HomePage off"));
        EXPECT_EQ(app->CurrentState(), App::ApplicationStateEnum::InGame);
        ASSERT_NE(game->Level(), nullptr);
        EXPECT_TRUE(game->Level()->HasBegun());
    }
}

TEST_F(GameTest, ALevelLoadedWhileInactiveSurvivesTheNextActivationHoweverTheLastRunEnded)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"through the menu", [this] { app->GoToMenu(); }},
        {"by itself", [this] { game->Level()->End(); }},
    };
    for (const auto& [ending, end] : endings)
    {
        SCOPED_TRACE(ending);
        StartRun();
        end();
        Step(3);
        Journal::Take();
        SampleState saved;
        // The stored state has 3 visits and the level loaded below has 0. If activation saved or
        // ended that level, the 3 would be lost.
        saved.Visits = 3;
        game->SaveState(saved);

        LoadLevelWith(SampleState());
        const Ref<Level> loaded = game->Level();
        Activate();
        EXPECT_THAT(Journal::Take(), ElementsAre("HomePage off"));
        EXPECT_TRUE(loaded);
        EXPECT_EQ(game->Level(), loaded.Get());
        EXPECT_EQ(game->LoadState<SampleState>()->Visits, 3);

        app->GoToMenu();
        Step(3);
    }
}

TEST_F(GameTest, AListenerToTheEndMayStartTheNextRun)
{
    StartRun();
    // The request arrives while the old level is still being taken down, and exactly one level
    // must remain afterwards.
    const SubscriptionId restart = game->LevelEnded.Subscribe([this] { RequestRun(); });
    app->GoToMenu();
    Step(5);
    EXPECT_EQ(game->Owner().FindAll<Level>().size(), 1U);
    EXPECT_TRUE(game->Level()->HasBegun());
    // Without this, any later end of a level would start yet another run.
    game->LevelEnded.Unsubscribe(restart);
}

TEST_F(GameTest, QuittingJustAfterLeavingStillSavesTheLevel)
{
    StartRun();
    game->SetScore1(9);
    app->GoToMenu();
    // No frame runs after leaving, so the end is still pending and quitting has to complete it,
    // saving included.
    Reboot();
    ASSERT_NE(game->LoadState<SampleState>(), nullptr);
    EXPECT_EQ(game->LoadState<SampleState>()->Score1(), 9);
}

TEST_F(GameTest, AGivenStateGoesBeforeTheStoredOneAndOnlyChangedScoresAreAnnounced)
{
    Activate();
    SampleState state;
    state.SetCurrency1(100);
    game->SaveState(state);
    // The game already has 5 here and the given state brings 5 again, so that score is not
    // announced. Only the second score changes and adds an entry.
    game->SetScore1(5);
    game->ScoreChanged.Subscribe(&Journal::Note);

    state.SetScore1(5);
    state.SetScore2(3);
    state.SetCurrency1(7);
    state.SetTime(40);
    LoadLevelWith(state);
    EXPECT_THAT(Journal::Take(), ElementsAre("Stars"));
    EXPECT_EQ(game->Currency1(), 7);
    EXPECT_EQ(game->Timer().GameTime(), 40);

    game->DestroyLevelImmediate();
    // With no state given the stored one is used, so the currency is 100 again and not the 7 of
    // the destroyed level.
    game->LoadLevel<SampleState, SampleLevel>({}, [](SampleState& loaded) { loaded.Visits = 1; });
    EXPECT_EQ(game->Currency1(), 100);
    EXPECT_EQ(static_cast<SampleState*>(game->Level()->State())->Visits, 1);
}

TEST_F(GameTest, ALevelBeginsOnceWhenItsOwnSceneHasLoaded)
{
    Journal::Follow(game->LevelLoaded, "loaded");
    Journal::Follow(game->Timer().Started, "started");
    SceneManager::Current().Register("Other", [](Scene&) {});
    SceneManager::Current().Load("Other");
    StartRun();
    // The level has already begun, so neither this call nor loading its scene again may start it
    // twice.
    game->BeginLevel();
    SceneManager::Current().Load("Field");
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("started", "loaded"));
}

TEST_F(GameTest, RefusesWhatItCannotRun)
{
    const Ref<GameMeta> meta = app->GameMetas[0];
    const Ref<GameModeMeta> mode = app->GameModes[0];
    EXPECT_THAT([&] { game->SetActive(true, {}, mode); }, RefusesArgument("meta"));
    EXPECT_THAT([&] { game->SetActive(true, meta, {}); }, RefusesArgument("gameMode"));
    EXPECT_FALSE(game->IsActive());
    EXPECT_THAT([&] { game->SetActive(true, meta, Asset::Create<SampleMode>("Unlisted")); },
                RefusesArgument("gameMode"));
    game->SetActive(false);

    Activate();
    const auto loadStored = [&] { game->LoadLevel<SampleState, SampleLevel>(); };
    // Nothing has been stored and no state is given, so there is nothing to load from.
    EXPECT_THAT(loadStored, RefusesArgument("levelState"));
    // Neither scene id leads to a scene name, one being negative and the other too high.
    for (const int sceneId : {-1, 1})
    {
        SampleState state;
        state.SetCurrentSceneId(sceneId);
        EXPECT_THAT([&] { LoadLevelWith(state); }, FailsWith("currentSceneName"));
    }
}

} // namespace
} // namespace Olvane::Engine
