/*
 * Follows the application as it moves between the menu and the game, and checks who is told and in
 * which order. Boot builds the whole start-up scene, after which the panels, the level and the
 * subscriptions here write to one journal. Entries left over from the set-up are taken and dropped
 * before the part under test. Pausing, the time scale, the console panel and typed module access
 * are tested on the same scene.
 */
#include "framework/Modules/App.h"

#include "framework/Extensions/ModulesExtensions.h"
#include "platform/Core/Time.h"
#include "platform/UI/LayoutRect.h"
#include "tests/framework/FrameworkTest.h"

namespace Olvane::Engine
{
namespace
{

using AppTest = FrameworkTest;

TEST_F(AppTest, AnnouncesEachStateOnceAndBeforeAnyoneElseIsTold)
{
    Boot();
    app->StateChanged.Subscribe([&](App::ApplicationStateEnum state) {
        // The new state must already be readable while the event is being raised.
        EXPECT_EQ(app->CurrentState(), state);
        Journal::Note(fmt::format("state {}, game active: {}", static_cast<int>(state), game->IsActive()));
    });

    EXPECT_TRUE(app->GoToMenu());
    // Asking for the current state again returns false and adds nothing to the journal.
    EXPECT_FALSE(app->GoToMenu());
    EXPECT_TRUE(app->GoToGame(app->GameMetas[0], app->GameModes[0]));
    EXPECT_FALSE(app->GoToGame(app->GameMetas[0], app->GameModes[0]));
    EXPECT_THAT(Journal::Take(), ElementsAre("state 1, game active: false", "HomePage on",
                                             "state 2, game active: false", "HomePage off"));
}

TEST_F(AppTest, CanKeepTheMenuUntilTheLevelHasLoaded)
{
    Boot();
    app->GoToMenu();
    RequestRun();
    EXPECT_TRUE(app->Menu().IsActive());
    Step();
    EXPECT_FALSE(app->Menu().IsActive());

    app->Menu().SetActive(true);
    // Raising the event by hand after the menu was switched back on shows that a load hides the
    // menu only for the run that asked for it.
    game->LevelLoaded.Raise(true);
    EXPECT_TRUE(app->Menu().IsActive());
}

TEST_F(AppTest, ALevelThatLoadsAfterTheReturnToTheMenuLeavesTheMenuOn)
{
    Boot();
    app->GoToMenu();
    RequestRun();
    // The return comes while the load is still pending, and the three frames give a late level
    // time to appear.
    app->GoToMenu();
    Step(3);

    EXPECT_TRUE(screens->IsScreenActive<HomePage>());
    EXPECT_EQ(game->Level(), nullptr);
}

TEST_F(AppTest, RefusesToRunWithoutGamesOrModes)
{
    Boot();
    // The references are copied out first, because the lists they come from are cleared below.
    const Ref<GameMeta> meta = app->GameMetas[0];
    const Ref<GameModeMeta> mode = app->GameModes[0];
    app->GameModes.clear();
    EXPECT_THAT([&] { app->GoToGame(meta, mode); }, RefusesArgument("GameModes"));
    // With both lists empty the error names GameMetas, so the games are checked before the modes.
    app->GameMetas.clear();
    EXPECT_THAT([&] { app->GoToGame(meta, mode); }, RefusesArgument("GameMetas"));
    EXPECT_EQ(app->CurrentState(), App::ApplicationStateEnum::Undefined);
}

TEST_F(AppTest, TheBackgroundPausesTheMenuOrTheGameWhicheverIsOn)
{
    Boot();
    app->GoToMenu();
    modals->SetModalActive<AskDialog>(true);
    overlays->SetOverlayActive<StatusLayer>(true);
    Journal::Follow(app->ApplicationPaused, "relayed");
    Journal::Take();

    Application::Current().SetInBackground(true);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("AskDialog app paused", "StatusLayer app paused", "HomePage app paused", "relayed"));

    Application::Current().SetInBackground(false);
    StartRun();
    Journal::Take();
    Application::Current().SetInBackground(true);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("level paused", "AskDialog game paused", "StatusLayer game paused", "relayed"));
    EXPECT_TRUE(app->IsGamePaused());
}

TEST_F(AppTest, PausingTheGameShowsThePausedScreenAndCanStopTime)
{
    // The option is set inside Boot's callback, before any hook can read it.
    Boot([&](Scene&) { app->Meta->SetTimeScaleOnPause = true; });
    app->Menu().SetPausedActiveScreenType(Type::Of<OptionsPage>());
    EXPECT_EQ(Time::Scale(), 0);
    StartRun();
    EXPECT_EQ(Time::Scale(), 1);

    app->SetGamePause(true);
    EXPECT_EQ(Time::Scale(), 0);
    app->SetGamePause(false);
    // The screen has no "game paused" entry because it turns on only after the pause was
    // announced. On resuming it is still active, so it is told before it goes off.
    EXPECT_THAT(Journal::Take(), ElementsAre("level paused", "OptionsPage on", "level resumed",
                                             "OptionsPage game resumed", "OptionsPage off"));
}

TEST_F(AppTest, TheMenuNeedsAScreenClass)
{
    Boot();
    Menu& menu = app->Menu();
    // An empty type fails under its own parameter name. The bare Screen base and a Modal are both
    // refused as the first active screen.
    for (const auto& [type, parameter] : {std::pair{Type(), "screenType"},
                                          {Type::Of<Screen>(), "FirstActiveScreenType"},
                                          {Type::Of<AskDialog>(), "FirstActiveScreenType"}})
    {
        menu.SetFirstActiveScreenType(type);
        EXPECT_THAT([&] { menu.SetActive(true); }, RefusesArgument(parameter));
        EXPECT_TRUE(menu.SetActive(false));
    }
}

TEST_F(AppTest, TheConsoleStartsHiddenUnderTheGuiAndAsWideAsItsAnchors)
{
    Boot();
    const SceneObject& panel = app->Console()->Root()->Owner();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(panel.Parent(), &screens->Owner());
    // A zero horizontal delta leaves the panel exactly as wide as its anchors.
    EXPECT_EQ(panel.Get<LayoutRect>().SizeDelta(), Vector2(0, -40));

    app->DebugConsoleTemplate = nullptr;
    EXPECT_THAT([&] { app->AddDebugConsole(); }, FailsWith("DebugConsoleTemplate cannot be null."));
}

TEST_F(AppTest, NeedsItsMetaData)
{
    SceneObject::Create("App").Add<App>();
    // The missing data shows up as a logged exception; nothing is thrown into the test.
    EXPECT_EQ(TakeLogged(LogType::Exception, "Meta"), 1);
}

TEST_F(AppTest, GivesTypedAccessToTheGameAndItsLevel)
{
    EXPECT_EQ(ModulesExtensions::GetLevel<SampleLevel>(), nullptr);
    Boot();
    EXPECT_EQ(ModulesExtensions::GetGame<SampleGame>(), game.Get());
    // A wrong class gives null, the same answer as when there is nothing to return.
    EXPECT_EQ(ModulesExtensions::GetGame<Screens>(), nullptr);
    EXPECT_EQ(ModulesExtensions::GetLevel<SampleLevel>(), nullptr);
    StartRun();
    EXPECT_EQ(ModulesExtensions::GetLevel<SampleLevel>(), game->Owner().Find<SampleLevel>());
}

} // namespace
} // namespace Olvane::Engine
