/*
 * Starts coroutines on a probe and checks where in the frame each kind of wait resumes them and
 * what ends them. Their notes go into the same trace as the probe's hooks, so one text shows how
 * the two interleave. A routine belongs to the component that started it and ends when that
 * component is deactivated or destroyed.
 */
#include "platform/Core/Time.h"
#include "platform/Scene/Destroy.h"
#include "tests/platform/Scene/Probe.h"

namespace Olvane::Testing
{
namespace
{

// The parameters are taken by value because they are copied into the coroutine and so outlive the
// caller's temporaries. References would dangle once the routine is suspended.
Routine After(Wait wait, std::function<void()> action)
{
    co_await wait;
    action();
}

// The body runs up to its first wait as soon as it is started, so the count is 1 before any step.
// The count belongs to the caller and must outlive the routine.
Routine CountFrames(int* count, std::function<void()> each)
{
    for (;;)
    {
        ++*count;
        each();
        co_await Wait::NextFrame();
    }
}

class RoutineTest : public ProbeTest
{
protected:
    void StartNoting(Wait wait, const std::string& note)
    {
        owner.StartRoutine(After(std::move(wait), [this, note] { trace += " " + note; }));
    }

    Probe& owner = AddProbe(SceneObject::Create("a"));
};

TEST_F(RoutineTest, EachWaitResumesAtItsOwnPlaceInTheFrame)
{
    owner.plans["frame"] = [&] {
        StartNoting(Wait::NextFrame(), "next");
        StartNoting(Wait::EndOfFrame(), "end");
        StartNoting(Wait::Until([] { return true; }), "until");
    };
    TakeTrace();

    // "until" is tested after the frame hooks and "end" follows the late hooks, both in the first
    // frame. "next" comes after the frame hooks of the second.
    Step(2);
    EXPECT_EQ(trace, "a.start a.frame until a.late end a.frame next a.late");
}

TEST_F(RoutineTest, ARoutineIsNotResumedByThePassThatStartedIt)
{
    // The inner routine is started from within the end-of-frame pass and waits for that same
    // point. It has to sit out this pass and resume in the next frame.
    owner.StartRoutine(After(Wait::EndOfFrame(), [&] { StartNoting(Wait::EndOfFrame(), "inner"); }));
    Step();
    EXPECT_THAT(trace, testing::EndsWith("a.late"));
    Step();
    EXPECT_THAT(trace, testing::EndsWith("inner"));
}

TEST_F(RoutineTest, RealSecondsPassWhileTheGameStandsStill)
{
    bool isOver = false;
    Time::SetScale(0);
    const RoutineId id = owner.StartRoutine(After(Wait::RealSeconds(1), [&] { isOver = true; }));
    // After 39 steps the second is not over and the 40th completes it, so a step counts as about
    // 0.025 real seconds in spite of the zero scale.
    Step(39);
    EXPECT_FALSE(isOver);
    EXPECT_TRUE(SceneComponent::IsRoutineRunning(id));
    Step();
    EXPECT_TRUE(isOver);
    EXPECT_FALSE(SceneComponent::IsRoutineRunning(id));
}

TEST_F(RoutineTest, ARoutineMayEndItselfInAnyWay)
{
    // Each ending is called from the routine's own running body. The body still returns from the
    // call and reaches its next wait, but must not be resumed from there, even if the object is
    // active again.
    const std::function<void(SceneObject&, RoutineId)> endings[] = {
        [](SceneObject& object, RoutineId) { DestroyImmediate(&object); },
        [](SceneObject& object, RoutineId) { object.SetActive(false); },
        [](SceneObject& object, RoutineId) { object.SetActive(false), object.SetActive(true); },
        [](SceneObject&, RoutineId id) { SceneComponent::StopRoutine(id); }};

    for (const auto& ending : endings)
    {
        SceneObject& object = SceneObject::Create("b");
        int count = 0;
        // The first pass of the body runs before StartRoutine returns, while id is still empty.
        // The ending waits for count 2, when id has been assigned.
        RoutineId id{};
        id = AddProbe(object).StartRoutine(CountFrames(&count, [&] {
            if (count == 2)
                ending(object, id);
        }));
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(SceneComponent::IsRoutineRunning(id));
        Step(4);
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(SceneComponent::IsRoutineRunning(id));
    }
}

TEST_F(RoutineTest, StoppingTellsWhetherTheRoutineWasStillUnderWay)
{
    const auto start = [&] { return owner.StartRoutine(After(Wait::NextFrame(), [] {})); };
    const RoutineId waiting = start();
    EXPECT_TRUE(SceneComponent::StopRoutine(waiting));
    EXPECT_FALSE(SceneComponent::StopRoutine(waiting));

    const RoutineId finished = start();
    Step();
    EXPECT_FALSE(SceneComponent::StopRoutine(finished));

    const RoutineId interrupted = start();
    // Deactivating the owner has already ended the routine, so there is nothing left to stop.
    owner.Owner().SetActive(false);
    EXPECT_FALSE(SceneComponent::StopRoutine(interrupted));
    EXPECT_FALSE(SceneComponent::StopRoutine(RoutineId::None));
}

TEST_F(RoutineTest, ARoutineIsNotResumedWhenItsOwnPredicateHasEndedIt)
{
    const auto endOwner = [&] {
        DestroyImmediate(&owner);
        return true;
    };
    // The predicate returns true, which would normally resume the routine, but its owner is gone
    // by then.
    StartNoting(Wait::Until(endOwner), "resumed");
    Step();
    EXPECT_THAT(trace, testing::EndsWith("a.destroy"));
}

TEST_F(RoutineTest, AFailureIsLoggedOnceAndEndsOnlyThatRoutine)
{
    owner.StartRoutine(After(Wait::NextFrame(), [] { throw Exception("in the body"); }));
    // A predicate that threw must not be asked again: over three steps that would log more than
    // the two failures expected below.
    StartNoting(Wait::Until([]() -> bool { throw Exception("in the predicate"); }), "never");
    StartNoting(Wait::NextFrame(), "survivor");

    Step(3);
    EXPECT_EQ(TakeLogged(LogType::Exception, "in the"), 2);
    EXPECT_THAT(trace, testing::AllOf(testing::HasSubstr("survivor"), testing::Not(testing::HasSubstr("never"))));
}

} // namespace
} // namespace Olvane::Testing
