#include "Scripts/GUI/OverlayAndModal/TutorialHand.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "tests/content/Flow/FlowTest.h"

#include <optional>

namespace Ravelmor
{

namespace
{

/// Where the hand's finger touches the screen and where it lifts.
struct Stroke
{
    Vector2 down;
    Vector2 up;
};

/// A new player who waits a while after the first wave has come, then copies the hand's swipe once.
class TutorialHandTest : public FlowTest, public testing::WithParamInterface<double>
{
protected:
    /// Watches the hand until it has drawn one whole stroke, as a player sees it.
    Stroke WatchTheHand()
    {
        const SceneObject& hand = *Ref(FindWidget("Tutorial"));
        const SceneObject& strokeBox = *Ref(hand.FindChild("Stroke"));
        const auto& stroke = *Ref(strokeBox.Find<CanvasGroup>());
        const SceneObject& finger = *Ref(strokeBox.FindChild("Finger"));
        const auto& touch = *Ref(Ref(finger.FindChild("Touch"))->Find<Image>());
        const auto isTouching = [&] { return stroke.Alpha() > 0.5F && touch.Color().a > 0.5F; };

        RunUntil([&] { return !isTouching(); }, 5, "the finger to lift");
        RunUntil(isTouching, 5, "the finger to touch down");
        Stroke seen{Vector2(finger.Position()), Vector2(finger.Position())};
        RunUntil(
            [&] {
                if (!isTouching())
                    return true;
                seen.up = Vector2(finger.Position());
                return false;
            },
            5, "the finger to lift again");
        return seen;
    }
};

TEST_P(TutorialHandTest, TheTutorialHandAgainstTheRealFirstWave)
{
    BootToMenu();
    StartNewGame();
    RunFor(GetParam());
    ASSERT_TRUE(IsUp<TutorialHand>());
    const auto aliens = static_cast<int>(CurrentLevel().Aliens().size());
    ASSERT_GT(aliens, 0);

    const Stroke stroke = WatchTheHand();
    InputDriver::Swipe(stroke.down, stroke.up);
    RunFor(1);

    EXPECT_EQ(CurrentLevel().Stage()->TotalDeadAliens(), aliens);
    EXPECT_GT(GameScore(), 0);
    EXPECT_FALSE(IsUp<TutorialHand>());
}

// From just after the wave has come in until its aliens close in on the planet.
INSTANTIATE_TEST_SUITE_P(SecondsAfterTheStart, TutorialHandTest, testing::Values(3.0, 12.0, 30.0, 60.0, 90.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "s";
                         });

} // namespace

} // namespace Ravelmor
