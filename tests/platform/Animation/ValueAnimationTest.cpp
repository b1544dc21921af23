/*
 * Tests animations started from code, which move a value to its target over scaled time and then
 * call a completion. The returned handle can be queried or removed, but dropping it does not stop
 * the animation, as the last test relies on. Completions are tallied in a counter, which tells a
 * finished animation from one that was cut short.
 */
#include "platform/Animation/ValueAnimation.h"

#include "platform/Core/Time.h"
#include "platform/Scene/Destroy.h"
#include "platform/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <cmath>

namespace Olvane::Testing
{
namespace
{

class ValueAnimationTest : public EngineTest
{
protected:
    SceneObject& object = SceneObject::Create("Target");
    int completions = 0;
    const ValueAnimation::Completion count = [this] { ++completions; };
};

TEST_F(ValueAnimationTest, EasesOverScaledTimeAndCompletesOnceExactlyAtItsEnd)
{
    object.SetPosition({100, 0, 0});
    const ValueAnimation flight = ValueAnimation::Position(object, {180, 0, 0}, 0.5F, Easing::CubicOut, count);
    Time::SetScale(0.5F);

    // Half a second at half speed is 0.25 scaled seconds, the middle of the flight. Cubic easing
    // gives 1 - 0.125 = 0.875 there, so 100 + 80 * 0.875 = 170.
    RunFor(0.5);
    EXPECT_NEAR(object.Position().x, 170, 0.01);
    EXPECT_TRUE(flight.IsRunning());

    RunFor(1);
    EXPECT_EQ(object.Position().x, 180);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(flight.IsRunning());
    EXPECT_TRUE(flight);
}

TEST_F(ValueAnimationTest, RemovalOrTheTargetsEndStopsItWithoutCompletion)
{
    SceneObject& doomed = SceneObject::Create("Doomed");
    ValueAnimation removed = ValueAnimation::Scale(object, {0, 0, 0}, 1, Easing::Linear, count);
    const ValueAnimation orphaned = ValueAnimation::Scale(doomed, {0, 0, 0}, 1, Easing::Linear, count);
    RunFor(0.25);

    removed.Remove();
    DestroyImmediate(&doomed);
    RunFor(1);

    // Removal leaves the scale as it was after a quarter: 0.75, neither finished nor put back.
    EXPECT_NEAR(object.LocalScale().x, 0.75, 0.001);
    EXPECT_FALSE(removed);
    EXPECT_FALSE(orphaned.IsRunning());
    EXPECT_EQ(completions, 0);
}

TEST_F(ValueAnimationTest, OddDurationsEndAtTheFirstStepOrNeverMove)
{
    // The value runs from 2 to 8. Zero, negative and NaN durations arrive at 8 in the first step,
    // while an infinite one stays at its start, 2.
    const std::pair<float, float> cases[] = {{0, 8}, {-1, 8}, {std::nanf(""), 8}, {INFINITY, 2}};
    for (const auto& [duration, expected] : cases)
    {
        float value = 0;
        ValueAnimation animation = ValueAnimation::Float(
            object, [&](float next) { value = next; }, 2, 8, duration);
        Step();
        EXPECT_EQ(value, expected) << duration;
        // The setter refers to value, which ends with this round, so an animation still running
        // must not outlive it.
        animation.Remove();
    }
}

TEST_F(ValueAnimationTest, ACompletionMayRemoveStartOrThrow)
{
    ValueAnimation own;
    own = ValueAnimation::Scale(object, {2, 2, 2}, 0, Easing::Linear, [&] {
        own.Remove();
        // Started during a step, this first acts in the next one: the scale is 2 now and 3 after
        // that. The exception is logged and does not keep the other animation from completing.
        ValueAnimation::Scale(object, {3, 3, 3}, 0);
        throw Exception("from a completion");
    });
    ValueAnimation::Position(object, {1, 1, 1}, 0, Easing::Linear, count);

    Step();
    EXPECT_EQ(TakeLogged(LogType::Exception, "from a completion"), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.LocalScale().x, 2);

    Step();
    EXPECT_EQ(object.LocalScale().x, 3);
}

} // namespace
} // namespace Olvane::Testing
