/*
 * Checks how scaling, pausing and offsets act on the timer's separate counts of game, real and
 * fixed time. One test uses the app's timer and the others make their own. The engine's time scale
 * is shared state that a timer changes only when told to.
 */
#include "framework/Components/App/Timer.h"

#include "platform/Core/Time.h"
#include "tests/framework/FrameworkTest.h"

#include <limits>

namespace Olvane::Engine
{
namespace
{

using TimerTest = FrameworkTest;

TEST_F(TimerTest, OnlyGameTimeIsScaledAndOnlyRealTimeRunsOnWhilePaused)
{
    Boot();
    Timer& timer = app->Timer();
    timer.ResetTimer();
    timer.SetTimeScale(2.9F);
    RunFor(1);
    timer.SetIsPaused(true);
    RunFor(0.5);

    EXPECT_NEAR(timer.GameTimeFloat(), 2.9, 1e-4);
    // Whole seconds are cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(timer.GameTime(), 2);
    // Fixed time grows in whole steps, so it may be one step off.
    EXPECT_NEAR(timer.FixedTimeFloat(), 1, Time::FixedStep + 1e-4);
    EXPECT_NEAR(timer.RealTimeFloat(), 1.5, 1e-4);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimerTest, APauseCanDriveTheEngineAndIsAnnouncedOnlyWhenItChanges)
{
    Timer timer;
    timer.SetAffectEngineTimeScale(true);
    timer.Paused.Subscribe([](bool paused) { Journal::Note(fmt::format("{} at {:g}", paused, Time::Scale())); });
    Journal::Follow(timer.Started, "started");
    Journal::Follow(timer.Reset, "reset");
    Time::SetScale(0.5);

    // The timer is not paused yet, so this announces nothing, and neither does the repeated pause
    // below. Handlers see the engine's scale already changed.
    timer.SetIsPaused(false);
    timer.SetIsPaused(true);
    timer.SetIsPaused(true);
    timer.StartTimer();
    timer.ResetTimer(false);
    timer.ResetTimer(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("true at 0", "false at 1", "started", "reset"));
}

TEST_F(TimerTest, AnUnusableScaleTakesTheEngines)
{
    Time::SetScale(0.5);
    Timer timer;
    for (const float scale : {-1.0F, std::numeric_limits<float>::quiet_NaN()})
    {
        // Zero is a valid scale, and setting it first shows that the 0.5 comes from the engine and
        // is not left over.
        timer.SetTimeScale(0);
        EXPECT_EQ(timer.TimeScale(), 0);
        timer.SetTimeScale(scale);
        EXPECT_EQ(timer.TimeScale(), 0.5);
    }
}

TEST_F(TimerTest, OffsetsApplyAllOrNone)
{
    Timer timer;
    RunFor(3);
    timer.OffsetTime(5, 1, 2);

    // Each refused offset would take a total of 5, 1 or 2 down to -1. The last two calls also
    // carry a valid 1 for game time, yet it still reads 5 and not 7.
    EXPECT_THAT([&] { timer.OffsetTime(-6, 0, -3); }, RefusesArgument("gameTimeOffset"));
    EXPECT_THAT([&] { timer.OffsetTime(1, -2, 0); }, RefusesArgument("realTimeOffset"));
    EXPECT_THAT([&] { timer.OffsetTime(1, 1, -3); }, RefusesArgument("fixedTimeOffset"));
    EXPECT_EQ(timer.GameTimeFloat(), 5);
    EXPECT_NEAR(timer.RealTimeFloat(), 2, 1e-4);
    EXPECT_EQ(timer.FixedTimeFloat(), 2);
}

} // namespace
} // namespace Olvane::Engine
