/*
 * Checks the state that the pointer and the keyboard offer for polling, frame by frame. Driver
 * calls queue events, and a Step turns everything queued so far into the state of one frame, so a
 * change shows for a single frame while a held button or resting touch carries on.
 */
#include "platform/Input/Keyboard.h"
#include "platform/Input/Pointer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InputDriver.h"

namespace Olvane::Testing
{

using namespace InputDriver;
using PollingTest = EngineTest;

TEST_F(PollingTest, AMouseButtonIsPressedOnceHeldThroughoutAndReleasedOnce)
{
    // Steps before it reads, so a call stands for one frame and the order of the expectations
    // below is the order of frames.
    const auto nextState = [&] {
        Step();
        const Pointer& pointer = Pointer::Current();
        return std::tuple(pointer.JustWentDown(MouseButton::Left), pointer.IsHeld(MouseButton::Left),
                          pointer.JustWentUp(MouseButton::Left));
    };

    MouseDown({1, 1});
    EXPECT_EQ(nextState(), std::tuple(true, true, false));
    EXPECT_EQ(nextState(), std::tuple(false, true, false));
    MouseUp({1, 1});
    EXPECT_EQ(nextState(), std::tuple(false, false, true));
    EXPECT_EQ(nextState(), std::tuple(false, false, false));
}

TEST_F(PollingTest, ATouchGoesThroughItsPhases)
{
    // Takes the first touch, so it may be called only while one is listed; the last frame of the
    // test is therefore stepped by hand.
    const auto nextState = [&] {
        Step();
        const Touch touch = Pointer::Current().Touches().front();
        return std::pair(touch.phase, touch.movement.x);
    };

    TouchDown({10, 0});
    TouchMove({11, 0});
    // The phase stays Began although the touch also moved in that frame, and the movement still
    // counts: 11 - 10 = 1.
    EXPECT_EQ(nextState(), std::pair(TouchPhase::Began, 1.0F));
    EXPECT_EQ(nextState(), std::pair(TouchPhase::Stationary, 0.0F));
    TouchMove({15, 0});
    TouchMove({20, 0});
    // Movement adds up over the frame's events: from 11 through 15 to 20 makes 9. The release at
    // 22 adds 2 in the next frame, where the ended touch is still listed.
    EXPECT_EQ(nextState(), std::pair(TouchPhase::Moved, 9.0F));
    TouchUp({22, 0});
    EXPECT_EQ(nextState(), std::pair(TouchPhase::Ended, 2.0F));
    Step();
    EXPECT_TRUE(Pointer::Current().Touches().empty());
}

TEST_F(PollingTest, APhoneHasAKeyboardOnceAKeyIsPressedAndThePressLastsOneFrame)
{
    // The flag is set before the restart so that the engine comes up as a phone, with no keyboard
    // until the first key arrives.
    host.isMobile = true;
    RestartEngine();
    EXPECT_EQ(Keyboard::Current(), nullptr);

    PressKey(Key::Tab);
    Step();
    ASSERT_NE(Keyboard::Current(), nullptr);
    EXPECT_TRUE(Keyboard::Current()->JustWentDown(Key::Tab));
    Step();
    EXPECT_FALSE(Keyboard::Current()->JustWentDown(Key::Tab));
}

} // namespace Olvane::Testing
