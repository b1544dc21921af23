#include "Scripts/GUI/OverlayAndModal/TutorialHand.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "tests/content/Flow/FlowTest.h"

#include <algorithm>
#include <limits>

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

/// A new player who waits while the first wave comes closer, then copies the hand's swipe once.
class TutorialHandTest : public FlowTest, public testing::WithParamInterface<float>
{
protected:
    /// Lets the whole first wave come in, then waits until its aliens have come this part of the way to the planet.
    void LetTheAliensCome(float part)
    {
        const Wave& wave = *CurrentLevel().Stage()->CurrentWave();
        RunUntil([&] { return wave.IsSpawned(); }, 10, "the first wave to come in");
        Step();

        const auto nearest = [] {
            float distance = std::numeric_limits<float>::max();
            for (const Ref<Alien>& alien : CurrentLevel().Aliens())
                distance = std::min(distance, glm::distance(PositionOf(*alien), PositionOf(Homeworld())));
            return distance;
        };
        const float start = nearest();
        RunUntil([&] { return nearest() <= start * (1 - part); }, 600, "the aliens to come closer");
    }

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
    LetTheAliensCome(GetParam());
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

// From the moment that the last of them has come in until they are about to reach the planet.
INSTANTIATE_TEST_SUITE_P(PartOfTheWay, TutorialHandTest, testing::Values(0.0F, 0.1F, 0.3F, 0.6F, 0.8F),
                         [](const testing::TestParamInfo<float>& info) {
                             return std::to_string(static_cast<int>(info.param * 100)) + "Percent";
                         });

} // namespace

} // namespace Ravelmor
