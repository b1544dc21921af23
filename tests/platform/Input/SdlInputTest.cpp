/*
 * Checks how SDL events become input, from SDL's queue through to actions, buttons and text
 * fields. The helpers build raw events and push them; PumpAndStep then translates all that are
 * waiting and runs the frame that handles them. Nothing reaches the engine before that call, so a
 * test can gather a whole gesture into one frame.
 */
#include "platform/Backend/Input/SdlInput.h"
#include "platform/Backend/Video/VideoSystem.h"
#include "platform/Graphics/ScreenTransform.h"
#include "tests/platform/Controls/ControlsTest.h"
#include "tests/platform/Input/SampleActions.h"

#include <SDL.h>

#include <cstring>

namespace Olvane::Testing
{

using testing::ElementsAre;

/// Sends events through SDL's own queue, in a HiDPI window of 560 x 640 that shows the screen at half size between
/// bars of 100.
class SdlInputTest : public ControlsTest
{
protected:
    // The screen of 720 x 1280 takes 360 x 640 of the window, and y is turned to point up: x = (px
    // - 100) * 2 and y = (640 - py) * 2. The window point 110,620 thus becomes 20,40.
    static constexpr Vector2 WindowSize{560, 640};
    static constexpr Vector2 WindowCenter{280, 320};

    SdlInputTest() { SdlInput::Install(); }
    // The engine quits in the destructor's body, which runs before the members, video and actions,
    // are destroyed.
    ~SdlInputTest() override { QuitEngine(); }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }

    static void Finger(Uint32 type, Vector2 point, SDL_FingerID finger = 0, SDL_TouchID device = 1)
    {
        // SDL gives finger positions as shares of the window from 0 to 1, but mouse positions in
        // window units.
        const Vector2 share = point / WindowSize;
        Send({.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = share.x, .y = share.y}});
    }

    static void Mouse(Uint32 type, glm::ivec2 point, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0)
    {
        Send({.button = {.type = type, .which = device, .button = button, .x = point.x, .y = point.y}});
    }

    static void KeyStroke(SDL_Scancode place, SDL_Keycode meaning, int repeats = 0)
    {
        const SDL_Keysym key{.scancode = place, .sym = meaning};
        // The first key-down is the real press and the others are flagged as repeats, so 3 repeats
        // send four key-downs and one key-up.
        for (int count = 0; count <= repeats; ++count)
            Send({.key = {.type = SDL_KEYDOWN, .repeat = count > 0, .keysym = key}});
        Send({.key = {.type = SDL_KEYUP, .keysym = key}});
    }

    static void Text(const char* text)
    {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // The text and its terminator must fit the fixed array inside SDL's event.
        std::strcpy(event.text.text, text);
        Send(event);
    }

    void PumpAndStep()
    {
        const ScreenTransform transform({720, 1280}, WindowSize, WindowSize * 2.0F);
        // The queue is emptied before the step, so all waiting events fall into the same frame.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            SdlInput::Translate(event, transform);
        Step();
    }

    VideoSystem video{VideoOutput::Offscreen};
    SampleActions actions;
};

TEST_F(SdlInputTest, AWholeSwipeInOneFrameArrivesOnceByFingerAndOnceByMouse)
{
    Finger(SDL_FINGERDOWN, {110, 620});
    // SDL can report a touch a second time as a mouse, marked with SDL_TOUCH_MOUSEID. Those copies
    // must be dropped, or the swipe would be recorded twice.
    Mouse(SDL_MOUSEBUTTONDOWN, {110, 620}, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERMOTION, {200, 300});
    Finger(SDL_FINGERUP, {450, 40});
    Mouse(SDL_MOUSEBUTTONUP, {450, 40}, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);

    // The reverse case: finger events marked SDL_MOUSE_TOUCHID are copies of the mouse and are
    // dropped. Releasing other buttons halfway must not end the left button's drag, which runs
    // from 100,200 to 300,400.
    Finger(SDL_FINGERDOWN, {1, 1}, 0, SDL_MOUSE_TOUCHID);
    Mouse(SDL_MOUSEBUTTONDOWN, {150, 540});
    Mouse(SDL_MOUSEBUTTONUP, {1, 1}, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, {1, 1}, SDL_BUTTON_X2);
    Mouse(SDL_MOUSEBUTTONUP, {250, 440});
    Finger(SDL_FINGERUP, {1, 1}, 0, SDL_MOUSE_TOUCHID);
    PumpAndStep();

    EXPECT_THAT(actions.swipes, ElementsAre("down 20,40", "up 700,1200", "down 100,200", "up 300,400"));
    EXPECT_THAT(actions.performed, ElementsAre("Any Click", "Any Click"));
}

TEST_F(SdlInputTest, OneThumbPressesAButtonWhileTheOtherHoldsACharge)
{
    AddButton(canvas);
    Step();
    Finger(SDL_FINGERDOWN, {110, 620}, 4);
    // The centre of the window is the centre of the screen, where this finger clicks the button.
    // Finger 4 stays the primary touch, so no "up" is recorded.
    Finger(SDL_FINGERDOWN, WindowCenter, 5);
    Finger(SDL_FINGERUP, WindowCenter, 5);
    PumpAndStep();

    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(actions.swipes, ElementsAre("down 20,40"));
}

TEST_F(SdlInputTest, KeysAreBoundByPlaceOrByCharacterAndDoNotRepeat)
{
    // As on a French keyboard.
    KeyStroke(SDL_SCANCODE_Q, SDLK_a);
    // The key at the place of 0 raises "Faster" whatever it types, and once despite three repeats.
    // The stroke before it, at the place of Q but typing "a", raises nothing; "Spawn" waits for
    // the key that types "q".
    KeyStroke(SDL_SCANCODE_0, U'à', 3);
    KeyStroke(SDL_SCANCODE_A, SDLK_q);
    KeyStroke(SDL_SCANCODE_GRAVE, U'²');
    PumpAndStep();

    EXPECT_THAT(actions.performed, ElementsAre("Faster", "Spawn", "Console"));
}

TEST_F(SdlInputTest, ATextFieldTurnsTextInputOnAndOff)
{
    AddTextField();
    Step();
    EXPECT_FALSE(SDL_IsTextInputActive());
    Mouse(SDL_MOUSEBUTTONDOWN, WindowCenter);
    Mouse(SDL_MOUSEBUTTONUP, WindowCenter);
    PumpAndStep();
    EXPECT_TRUE(SDL_IsTextInputActive());

    Text("Zoë123");
    // Here repeats do count: one press and two repeats delete "123" and leave the "ë" whole. Enter
    // on the keypad then ends the edit, which turns text input off again.
    KeyStroke(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 2);
    KeyStroke(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER);
    PumpAndStep();
    EXPECT_THAT(endedEdits, ElementsAre("Zoë"));
    EXPECT_FALSE(SDL_IsTextInputActive());
}

} // namespace Olvane::Testing
