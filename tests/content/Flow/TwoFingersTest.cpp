#include "Scripts/GUI/Screens/MainScreen.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Screens.h"
#include "platform/UI/Controls/Control.h"
#include "tests/content/Flow/FlowTest.h"

#include <map>

namespace Ravelmor
{

namespace
{

/// A phone sees two fingers at once all the time: one taps a button that leaves for the main page, and another rests
/// where a button of that page is about to appear.
class TwoFingersTest : public FlowTest
{
protected:
    struct Way
    {
        const char* name;
        std::function<void()> reachPage;
        const char* button;
    };

    /// Where the main page's buttons lie, learnt while it shows.
    void LearnMainPage()
    {
        for (const char* name : {"Continue", "New Game", "Difficulty", "Leaderboard", "Settings", "About"})
            mainButtons[name] = Ref(FindWidget(name))->Position();
    }

    /// The main page's button that a finger resting near this point would touch.
    Vector2 MainButtonNear(Vector2 point) const
    {
        const auto distance = [point](const auto& button) { return glm::distance(button.second, point); };
        return std::ranges::min_element(mainButtons, {}, distance)->second;
    }

    static bool IsOnlyTheMainPageUp()
    {
        const auto screens = Screens::Instance()->GetActiveScreens();
        return screens.size() == 1 && screens[0] == &The<MainScreen>() && Modals::Instance()->GetActiveModals().empty();
    }

    static bool IsAnythingPressed()
    {
        const auto controls = FindAllInScenes<Control>(Search::IncludeInactive);
        return std::ranges::any_of(controls, &Control::IsPressed);
    }

    std::map<std::string, Vector2> mainButtons;
};

TEST_F(TwoFingersTest, ASecondFingerNeverReachesAPageThatHasNotBeenShown)
{
    const Way ways[] = {
        {"difficulty", [this] { Press("Difficulty"); }, "Hard"},
        {"pause",
         [this] {
             StartNewGame();
             Press("Pause");
         },
         "Abandon Game"},
        {"stage complete",
         [this] {
             StartNewGame();
             FinishStage();
         },
         "Main Menu"},
    };
    for (const auto& [name, reachPage, button] : ways)
        for (const bool wasDownBefore : {false, true})
        {
            SCOPED_TRACE(std::string(name) + (wasDownBefore ? ", resting before the tap" : ", landing after it"));
            BootToMenu();
            LearnMainPage();
            reachPage();
            RunUntil([&] { return CanTap(button); }, 5, button);
            const Vector2 tapped = FindWidget(button)->Position();
            const Vector2 resting = MainButtonNear(tapped);

            if (wasDownBefore)
                InputDriver::TouchDown(resting, 1);
            InputDriver::Tap(tapped, 0);
            if (!wasDownBefore)
                InputDriver::TouchDown(resting, 1);
            InputDriver::TouchUp(resting, 1);
            Step();

            RunUntil([] { return CurrentGame().RavelmorLevel() == nullptr; });
            Step(2);
            EXPECT_TRUE(IsOnlyTheMainPageUp());
            EXPECT_FALSE(IsAnythingPressed());
            EXPECT_TRUE(CanTap("Settings"));
        }
}

} // namespace

} // namespace Ravelmor
