/*
 * Feeds simulated touches, mouse and key events to the input queue and checks which actions they
 * raise. A test queues its events with the driver's helpers, lets Step run the frames that handle
 * them, then compares what the handlers in SampleActions wrote to swipes and performed. Because
 * those lists keep growing, an expectation covers everything since the instance was made, unless
 * the test clears the list. Several events are often queued before one Step, so their order within
 * a frame is tested too.
 */
#include "platform/Core/Time.h"
#include "platform/Input/InputQueue.h"
#include "platform/Scene/Destroy.h"
#include "tests/platform/Input/SampleActions.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InputDriver.h"

namespace Olvane::Testing
{

using namespace InputDriver;
using testing::ElementsAre;
using testing::IsEmpty;

class InputActionTest : public EngineTest
{
protected:
    SampleActions actions;
};

TEST_F(InputActionTest, EachEventOfAFrameHasItsOwnPositionAndTime)
{
    // The context is copied out of the handler so that its times can be compared once Step has
    // returned.
    InputContext release;
    actions["Contact"].Canceled.Subscribe([&](const InputContext& context) { release = context; });
    Step(1, 1.0);
    // The last argument is the event's age in seconds: the touch began 0.02 s before the frame's
    // real time and ended 0.005 s before it. Both are handled in one frame, so "down 10,20" proves
    // that Aim is read as of the event; reading the frame's final position would give "down
    // 300,400".
    InputQueue::Current().Push({TouchEvent{0, TouchPhase::Began, {10, 20}}, 0.02});
    InputQueue::Current().Push({TouchEvent{0, TouchPhase::Ended, {300, 400}}, 0.005});
    Step();

    EXPECT_THAT(actions.swipes, ElementsAre("down 10,20", "up 300,400"));
    EXPECT_NEAR(release.startTime, Time::RealTime() - 0.02, 1e-9);
    EXPECT_NEAR(release.time, Time::RealTime() - 0.005, 1e-9);
}

TEST_F(InputActionTest, InstancesAreIndependent)
{
    SampleActions other;
    Swipe({1, 1}, {2, 2});
    Step();
    // Disabling falls between two frames, so the first swipe reaches both instances and the second
    // just the enabled one. A disabled action also reads as zero instead of keeping its last
    // value, 2,2.
    other.asset.Disable();
    Swipe({3, 3}, {4, 4});
    Step();

    EXPECT_THAT(actions.swipes, ElementsAre("down 1,1", "up 2,2", "down 3,3", "up 4,4"));
    EXPECT_THAT(other.swipes, ElementsAre("down 1,1", "up 2,2"));
    EXPECT_EQ(other["Aim"].ReadVector2(), Vector2(0));
}

TEST_F(InputActionTest, OtherFingersNeitherDisturbThePrimaryTouchNorInheritIt)
{
    // Finger 7 comes first and is the primary touch. Finger 9 is still down when 7 lifts, yet it
    // is not promoted, so its move and release record nothing. When 7 returns it is primary again,
    // although 9 has been down longer.
    TouchDown({1, 1}, 7);
    Swipe({50, 50}, {60, 60}, 8);
    TouchDown({70, 70}, 9);
    TouchUp({2, 2}, 7);
    TouchMove({80, 80}, 9);
    Swipe({3, 3}, {4, 4}, 7);
    TouchUp({90, 90}, 9);
    Step();

    EXPECT_THAT(actions.swipes, ElementsAre("down 1,1", "up 2,2", "down 3,3", "up 4,4"));
}

TEST_F(InputActionTest, ATouchThatBeginsTwiceOrWasNeverBegunLeavesNothingStuck)
{
    // A release without a beginning is ignored. When the same finger begins again without a
    // release, the open touch is first ended where it last was, hence "up 1,1" before "down 2,2",
    // so downs and ups stay paired.
    TouchUp({9, 9});
    TouchDown({1, 1});
    Swipe({2, 2}, {3, 3});
    Step();

    EXPECT_THAT(actions.swipes, ElementsAre("down 1,1", "up 1,1", "down 2,2", "up 3,3"));
}

TEST_F(InputActionTest, SwitchingInTheMiddleOfATouchRaisesNothingForIt)
{
    TouchDown({1, 1});
    Step();
    // Disabling records no "up" for the open touch, and enabling again does not pick it up midway:
    // its move and release stay silent until a new touch begins.
    actions.asset.Disable();
    actions.asset.Enable();
    TouchMove({200, 200});
    TouchUp({300, 300});
    Swipe({5, 5}, {6, 6});
    Step();

    EXPECT_THAT(actions.swipes, ElementsAre("down 1,1", "down 5,5", "up 6,6"));
}

TEST_F(InputActionTest, GoingToTheBackgroundLetsGoOfEverything)
{
    // Contact is bound to a touch alone, so the recorded swipe also shows that the left mouse
    // button acts as the primary touch.
    MouseDown({1, 1});
    MouseMove({2, 2});
    KeyDown(KeyOf('q'));
    // Going to the background ends the drag at its last known position, 2,2, and releases the key,
    // for which no key-up is ever sent. The later mouse release at 9,9 must not add a second "up".
    Application::Current().SetInBackground(true);
    Application::Current().SetInBackground(false);
    MouseMove({8, 8});
    MouseUp({9, 9});
    Step();

    EXPECT_THAT(actions.swipes, ElementsAre("down 1,1", "up 2,2"));
    EXPECT_FALSE(actions["Spawn"].IsPressed());
}

TEST_F(InputActionTest, AHandlerMayThrowOrDestroyItsAssetWithoutHarmingOthers)
{
    SampleActions later;
    // This handler is subscribed after the one in SampleActions, so "down 1,1" is recorded before
    // the asset is destroyed. No "up" can follow from it, while the second instance still gets the
    // whole swipe and the exception is logged once.
    actions["Contact"].Started.Subscribe([&] {
        DestroyImmediate(&actions.asset);
        throw Exception("boom");
    });
    Swipe({1, 1}, {2, 2});
    Step(2);

    EXPECT_EQ(TakeLogged(LogType::Exception, "boom"), 1);
    EXPECT_THAT(actions.swipes, ElementsAre("down 1,1"));
    EXPECT_THAT(later.swipes, ElementsAre("down 1,1", "up 2,2"));
}

TEST_F(InputActionTest, AValueActionChecksTheInitialStateAndFollowsChanges)
{
    InputAction& cursor = actions["Cursor"];
    // The mouse moves while the action is disabled, so enabling it finds a value that is already
    // not zero. The initial state check reports that as Started and Performed, and the second
    // frame adds nothing.
    cursor.Disable();
    MouseMove({5, 6});
    Step();

    std::string phases;
    cursor.Started.Subscribe([&] { phases += 'S'; });
    cursor.Performed.Subscribe([&] { phases += 'P'; });
    cursor.Canceled.Subscribe([&] { phases += 'C'; });
    cursor.Enable();
    Step(2);
    EXPECT_EQ(phases, "SP");

    // Zero is the resting value: moving to 7,8 performs once more, and moving to 0,0 cancels.
    MouseMove({7, 8});
    MouseMove({0, 0});
    Step();
    EXPECT_EQ(phases, "SPPC");
}

TEST_F(InputActionTest, TheMaskAndTheDevicesNarrowTheBindings)
{
    const auto performedByEverything = [&] {
        actions.performed.clear();
        Tap({1, 1});
        MouseDown({1, 1});
        MouseUp({1, 1});
        PressKey(Key::BackQuote);
        Step();
        return actions.performed;
    };

    EXPECT_THAT(performedByEverything(), ElementsAre("Any Click", "Any Click", "Console"));
    // The mouse binding alone belongs to the group "Sofa", so the tap and the key drop out.
    // Restricting the devices to the keyboard on top of that leaves nothing; lifting the mask then
    // brings back the key, as the device limit still holds.
    actions.asset.SetBindingMask(InputBinding{.groups = "Sofa"});
    EXPECT_THAT(performedByEverything(), ElementsAre("Any Click"));
    actions.asset.SetDevices(std::vector{InputDevice::Keyboard});
    EXPECT_THAT(performedByEverything(), IsEmpty());
    actions.asset.SetBindingMask(std::nullopt);
    EXPECT_THAT(performedByEverything(), ElementsAre("Console"));
}

TEST_F(InputActionTest, FindsActionsAndBindings)
{
    InputActionAsset& asset = actions.asset;
    EXPECT_EQ(asset.FindAction("action-2"), &actions["Contact"]);
    EXPECT_EQ(asset.FindAction("Play/Contact"), &actions["Contact"]);
    EXPECT_EQ(asset.FindAction("Keys/Contact"), nullptr);
    EXPECT_EQ(asset.FindMap("map-1"), &actions["Aim"].Map());
    EXPECT_THROW(asset.FindMap("None", IfMissing::Throw), KeyNotFoundException);
    // A second asset from the same description has an equal action but does not contain this one:
    // membership goes by identity, not by name.
    EXPECT_FALSE(InputActionAsset::FromJson(SampleActions::Description).Contains(actions["Aim"]));

    InputAction* found = nullptr;
    // The index counts within the action's own bindings: the touch press is second for "Any
    // Click", though fourth in its map.
    EXPECT_EQ(asset.FindBinding({.path = "<Touchscreen>/press"}, found), 1);
    EXPECT_EQ(found, &actions["Any Click"]);
    // A failed search also resets the output pointer, which still held the previous result.
    EXPECT_EQ(asset.FindBinding({.action = "None"}, found), -1);
    EXPECT_EQ(found, nullptr);
}

TEST_F(InputActionTest, RefusesAFaultyDescription)
{
    const auto with = [](std::string_view type, std::string_view path, std::string_view action) {
        return fmt::format(R"({{"name": "A", "maps": [{{"name": "M", "actions": [{{"name": "Go", "type": "{}"}}],
                               "bindings": [{{"path": "{}", "action": "{}"}}]}}]}})",
                           type, path, action);
    };

    // The intact description must load first, so that the next three failures can be blamed on the
    // one part changed in each: the type, the device or the action name. The last two are broken
    // JSON and an object without content.
    EXPECT_NO_THROW(InputActionAsset::FromJson(with("Button", "<Keyboard>/a", "Go")));
    for (const std::string& faulty : {with("Lever", "<Keyboard>/a", "Go"), with("Button", "<Pedal>/left", "Go"),
                                      with("Button", "<Keyboard>/a", "Stop"), std::string("{"), std::string("{}")})
        EXPECT_THROW(InputActionAsset::FromJson(faulty), ArgumentException) << faulty;
}

} // namespace Olvane::Testing
