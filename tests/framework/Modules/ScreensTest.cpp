#include "framework/Modules/Screens.h"

#include "platform/Core/Time.h"
#include "platform/UI/Canvas.h"
#include "tests/framework/FrameworkTest.h"

namespace Olvane::Engine
{
namespace
{

using testing::ElementsAreArray;

class ScreensTest : public FrameworkTest
{
protected:
    /// Starts on the home page, and follows the module's events from there.
    void BootToHome()
    {
        Boot();
        app->GoToMenu();
        Journal::Follow(screens->ScreensWillBeDeactivated, "leaving");
        Journal::Follow(screens->ScreenActivated, "activated");
        Journal::Follow(screens->ScreensDeactivated, "deactivated");
        Journal::Take();
    }
};

class ListeningPage : public NotingPanel<Screen>
{
    void OnAnyScreenActivated(Type type) override { Note("heard of " + type.ShortName()); }
    void OnScreensWillBeDeactivated(const std::vector<Type>& /*types*/) override { Note("was warned"); }
};

TEST_F(ScreensTest, RegistersTheChildrenThatAreNotSkippedAndWakesEachBeforeItAnnouncesThem)
{
    Boot([&](Scene&) {
        screens->SkipGos = {screens->ScreensParentGo->CreateChild("Backdrop")};
        for (Screen* screen : screens->Owner().FindAllInChildren<Screen>(Search::IncludeInactive))
            Journal::Follow(screen->Awaken, screen->Name());
        Journal::Follow(screens->Populated, "populated");
        Journal::Follow(app->ScreensPopulated, "screens");
        Journal::Follow(app->ModalsPopulated, "modals");
        Journal::Follow(app->OverlaysPopulated, "overlays");
    });
    EXPECT_THAT(Journal::Take(),
                ElementsAre("HomePage", "OptionsPage", "TopPage", "populated", "screens", "modals", "overlays"));
    EXPECT_EQ(screens->ScreenCount(), 3);
    EXPECT_FALSE(screens->GetScreen<TopPage>()->Owner().IsActive());
    EXPECT_EQ(screens->GetScreen<NotingPanel<Screen>>(), nullptr);
}

TEST_F(ScreensTest, AFaultySceneStopsTheRegistration)
{
    const std::vector<std::function<void(Scene&)>> faults{
        [&](Scene&) { screens->ScreensParentGo->CreateChild("No screen"); },
        [&](Scene&) { screens->ScreensParentGo->CreateChild("Twin").Add<HomePage>(); },
        [&](Scene&) { screens->ScreensParentGo = nullptr; },
    };
    for (const auto& fault : faults)
    {
        Reboot(fault);
        EXPECT_GE(TakeLogged(LogType::Exception), 1);
        EXPECT_FALSE(screens->IsPopulated());
    }
}

TEST_F(ScreensTest, ASwitchIsOverWithinTheCallWhoeverAsksForIt)
{
    BootToHome();
    EXPECT_TRUE(screens->SetScreenActive<OptionsPage>(true));
    EXPECT_THAT(Journal::Take(), ElementsAre("leaving HomePage", "HomePage off", "OptionsPage on",
                                             "activated OptionsPage", "deactivated HomePage"));
    EXPECT_TRUE(screens->IsScreenPrevious<HomePage>());
    EXPECT_TRUE(screens->GetScreen<OptionsPage>()->Owner().IsActive());
    EXPECT_FALSE(screens->GetScreen<HomePage>()->Owner().IsActive());

    screens->GetScreen<TopPage>()->SetActive(true);
    screens->GetScreen<TopPage>()->SetActive(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("TopPage on", "leaving OptionsPage", "OptionsPage off",
                                             "activated TopPage", "deactivated OptionsPage"));
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(ScreensTest, ASkippedScreenStaysOnUntilItIsSwitchedOffItself)
{
    BootToHome();
    screens->SetScreenActive(Type::Of<TopPage>(), true, 0, 0, {Type::Of<HomePage>()});
    EXPECT_THAT(Journal::Take(), ElementsAre("leaving", "TopPage on", "activated TopPage", "deactivated"));

    screens->SetScreenActive<HomePage>(false);
    EXPECT_THAT(Journal::Take(), ElementsAre("leaving HomePage TopPage", "HomePage off", "deactivated HomePage"));
    EXPECT_THAT(screens->GetActiveScreens(), ElementsAre(screens->GetScreen<TopPage>()));
}

TEST_F(ScreensTest, RefusesWhatWouldChangeNothing)
{
    BootToHome();
    EXPECT_FALSE(screens->SetScreenActive<HomePage>(true));
    EXPECT_FALSE(screens->SetScreenActive<TopPage>(false));
    EXPECT_FALSE(screens->SetScreenActive<ListeningPage>(true));
    EXPECT_THAT([&] { screens->OnScreenSetActive({}, true); }, RefusesArgument("screenType"));

    EXPECT_EQ(TakeLogged(LogType::Warning, "Screens: Screen is already active."), 1);
    EXPECT_EQ(TakeLogged(LogType::Warning, "Screens: Screen is not active."), 1);
    EXPECT_THAT(logged, IsEmpty());
    EXPECT_THAT(Journal::Take(), IsEmpty());
}

TEST_F(ScreensTest, TheTwoDelaysAddUpInRealTime)
{
    BootToHome();
    Time::SetScale(0);
    screens->SetScreenActive(Type::Of<TopPage>(), true, 1, 2);
    RunFor(3 - FrameLength);
    EXPECT_THAT(Journal::Take(), ElementsAre("leaving HomePage"));
    Step();
    EXPECT_TRUE(screens->IsScreenActive<TopPage>());
}

TEST_F(ScreensTest, LeavingTheMenuSwitchesAllOffWithoutAnEvent)
{
    BootToHome();
    screens->SetScreenActive(Type::Of<TopPage>(), true, 0, 0, {Type::Of<HomePage>()});
    Journal::Take();
    app->Menu().SetDefferScreenDeactivationTime(1);
    app->Menu().SetActive(false);
    EXPECT_THAT(Journal::Take(), IsEmpty());
    RunFor(1);
    EXPECT_THAT(Journal::Take(), ElementsAre("HomePage off", "TopPage off"));
    EXPECT_TRUE(screens->IsScreenPrevious<TopPage>());
}

TEST_F(ScreensTest, EnteringTheMenuBeforeItsDelayedLeavingCancelsThatAndShowsTheFirstScreen)
{
    struct Case
    {
        bool leftFromOptions;
        std::vector<std::string> onEntry;
    };
    for (const auto& [leftFromOptions, onEntry] : {
             Case{false, {}},
             Case{true,
                  {"leaving OptionsPage", "OptionsPage off", "HomePage on", "activated HomePage",
                   "deactivated OptionsPage"}},
         })
    {
        SCOPED_TRACE(leftFromOptions ? "left from the options" : "left from home");
        RestartEngine();
        BootToHome();
        if (leftFromOptions)
            screens->SetScreenActive<OptionsPage>(true);
        Journal::Take();
        app->Menu().SetDefferScreenDeactivationTime(1);

        app->Menu().SetActive(false);
        RunFor(0.5);
        app->Menu().SetActive(true);
        EXPECT_THAT(Journal::Take(), ElementsAreArray(onEntry));
        RunFor(1);
        EXPECT_THAT(Journal::Take(), IsEmpty());
        EXPECT_THAT(screens->GetActiveScreens(), ElementsAre(screens->GetScreen<HomePage>()));
        EXPECT_THAT(logged, IsEmpty());

        app->Menu().SetActive(false);
        RunFor(1);
        EXPECT_THAT(Journal::Take(), ElementsAre("HomePage off"));
    }
}

TEST_F(ScreensTest, AScreenMayPassStraightOnToAnother)
{
    BootToHome();
    screens->GetScreen<TopPage>()->WhenActivated = [&] { screens->SetScreenActive<OptionsPage>(true); };
    screens->SetScreenActive<TopPage>(true);
    EXPECT_THAT(screens->GetActiveScreens(), ElementsAre(screens->GetScreen<OptionsPage>()));
    EXPECT_TRUE(screens->GetScreen<OptionsPage>()->IsActive());
}

TEST_F(ScreensTest, OnlyAScreenThatIsShownHearsOfSwitches)
{
    Boot([&](Scene&) { screens->ScreensParentGo->CreateChild("Listener").Add<ListeningPage>(); });
    screens->SetScreenActive<ListeningPage>(true);
    screens->SetScreenActive<HomePage>(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("Listener on", "Listener heard of ListeningPage", "Listener was warned",
                                             "Listener off", "HomePage on"));
}

TEST_F(ScreensTest, CanShowAndHideByCanvasOrNotAtAll)
{
    Boot();
    Screen& screen = *screens->GetScreen<HomePage>();
    const auto& canvas = screen.Owner().Add<Canvas>();
    screen.SetActive(true);
    screens->SetActivateDeactivateCanvases(true);
    screen.SetActive(false);
    EXPECT_TRUE(screen.Owner().IsActive());
    EXPECT_FALSE(canvas.IsSwitchedOn());

    app->Meta->ScreensAutoActivateSceneObjects = false;
    screen.SetActive(true);
    EXPECT_FALSE(canvas.IsSwitchedOn());
}

} // namespace
} // namespace Olvane::Engine
