/*
 * Calls a drag router's four handlers directly and checks which components on its target hear
 * them. Listeners append a word per event to a string, so one comparison covers both the delivery
 * and its order. The target holds listeners that differ in when they were added and in which drag
 * interfaces they implement.
 */
#include "framework/Components/GUI/DragEventsRouter.h"

#include "platform/Scene/Destroy.h"
#include "platform/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Engine
{
namespace
{

class DragListener : public SceneComponent, public DragHandler
{
public:
    std::string heard;

    void OnDrag(PointerEvent&) override { heard += "[drag]"; }
};

class WholeDragListener final : public DragListener,
                                public PotentialDragHandler,
                                public BeginDragHandler,
                                public EndDragHandler
{
public:
    // Leaves its trace in the event instead of in heard, which shows that the router passes on the
    // caller's own event object.
    void OnInitializePotentialDrag(PointerEvent& event) override { event.toleratesWobble = false; }
    void OnBeginDrag(PointerEvent&) override { heard += "[begin]"; }
    void OnEndDrag(PointerEvent&) override { heard += "[end]"; }
};

using DragEventsRouterTest = Testing::EngineTest;

TEST_F(DragEventsRouterTest, ReachesTheHandlersThatTheTargetHadAtCreationAndStillHas)
{
    SceneObject& target = SceneObject::Create("Target");
    auto& destroyed = target.Add<DragListener>();
    const auto& partial = target.Add<DragListener>();
    const auto& whole = target.Add<WholeDragListener>();
    SceneObject& handle = SceneObject::Create("Handle");
    // The router must have its Target before it wakes up, because it is then that it picks up the
    // target's handlers.
    handle.SetActive(false);
    auto& router = handle.Add<DragEventsRouter>();
    router.Target = target;
    handle.SetActive(true);
    // Added once the router is already active, so it is not among the handlers found and hears
    // nothing.
    const auto& late = target.Add<DragListener>();
    DestroyImmediate(&destroyed);

    PointerEvent event;
    router.OnInitializePotentialDrag(event);
    router.OnBeginDrag(event);
    router.OnDrag(event);
    router.OnEndDrag(event);

    EXPECT_FALSE(event.toleratesWobble);
    EXPECT_EQ(whole.heard, "[begin][drag][end]");
    // This listener implements DragHandler alone, so the begin and end events pass it by.
    EXPECT_EQ(partial.heard, "[drag]");
    EXPECT_EQ(late.heard + destroyed.heard, "");
}

} // namespace
} // namespace Olvane::Engine
