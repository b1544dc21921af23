/*
 * Checks that the event lists authored for an animation's start and end run separately and in
 * their written order, on the component's own object and on a target.
 */
#include "Scripts/Utility/AnimationEvents.h"
#include "tests/Scripts/Authoring.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

namespace
{

using AnimationEventsTest = Olvane::Testing::EngineTest;

TEST_F(AnimationEventsTest, EachListRunsInOrderOnItsOwnOccasion)
{
    SceneObject& own = SceneObject::Create("Own");
    const Ref<SceneObject> target = SceneObject::Create("Target");
    auto& events = AddAuthored<AnimationEvents>(own, R"({
        "AnimationStartEvents": ["DeactivateThisObject", "DeactivateTargetObject", "ActivateThisObject"],
        "AnimationEndEvents": ["DestroyTargetObject", "DeactivateThisObject"]})");
    events.TargetObject = target;

    // The own object is switched off first and on last, so finding it active shows that the list
    // ran through in order.
    events.OnAnimationStart();
    Step();
    EXPECT_TRUE(own.IsActive());
    EXPECT_FALSE(target->IsActive());

    events.OnAnimationEnd();
    Step();
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(target);
}

} // namespace

} // namespace Ravelmor
