/*
 * Turns SDL's events into the engine's, and lets the engine switch SDL's text input on and off.
 * Translate hands an event to From, which picks a converter by type; no value comes back for an
 * event to be dropped, and the rest are queued with their age. Positions go through the
 * ScreenTransform first, so the queue holds screen coordinates, not window ones.
 */
#include "platform/Backend/Input/SdlInput.h"

#include "platform/Graphics/ScreenTransform.h"
#include "platform/Input/InputQueue.h"
#include "platform/Input/TextInputDevice.h"

#include <SDL.h>

#include <limits>
#include <optional>

namespace Olvane::Platform::SdlInput
{

namespace
{

using Translation = std::optional<decltype(InputEvent::what)>;

class SdlTextInput final : public TextInputDevice
{
public:
    void Start() override { SDL_StartTextInput(); }
    void Stop() override { SDL_StopTextInput(); }
};

// Looks a key up by its place on the keyboard, not by what is printed on it, so bindings keep
// their position on any layout. Places outside both tables give Key::Unknown.
Key KeyAt(SDL_Scancode place)
{
    constexpr std::pair<SDL_Scancode, Key> NamedKeys[] = {
        {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_RETURN, Key::Enter},        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},       {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_GRAVE, Key::BackQuote},     {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_LEFT, Key::LeftArrow},      {SDL_SCANCODE_RIGHT, Key::RightArrow},
        {SDL_SCANCODE_UP, Key::UpArrow},          {SDL_SCANCODE_DOWN, Key::DownArrow},
        {SDL_SCANCODE_HOME, Key::Home},           {SDL_SCANCODE_END, Key::End}};
    constexpr std::u32string_view LettersAndDigits = U"abcdefghijklmnopqrstuvwxyz1234567890";

    // SDL numbers these places in a row, A to Z, then 1 to 9, then 0, and the string must match:
    // SDL_SCANCODE_0 is 35 after A, and index 35 holds '0'.
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_0)
        return KeyOf(LettersAndDigits[place - SDL_SCANCODE_A]);
    for (const auto& [scancode, key] : NamedKeys)
        if (scancode == place)
            return key;
    return Key::Unknown;
}

Translation FromKey(const SDL_KeyboardEvent& event)
{
    // SDL sets this bit in the codes of keys without a character, such as the arrows; those get 0.
    // Unlike the place, the character follows the layout: SDL_SCANCODE_Q types 'a' on a French
    // one.
    const bool typesCharacter = (event.keysym.sym & SDLK_SCANCODE_MASK) == 0;
    return KeyEvent{.key = KeyAt(event.keysym.scancode),
                    .character = typesCharacter ? static_cast<char32_t>(event.keysym.sym) : 0,
                    .isDown = event.type == SDL_KEYDOWN,
                    .isRepeat = event.repeat != 0};
}

// SDL can echo a touch as the mouse and the mouse as a touch. The echoes are dropped, so that nothing arrives twice.

Translation FromFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, const ScreenTransform& transform)
{
    if (event.touchId == SDL_MOUSE_TOUCHID)
        return std::nullopt;
    // SDL gives finger positions as fractions of the window, so 0.5 across a window 800 wide
    // becomes 400 before the transform. The mask keeps the id within what FingerId can hold.
    return TouchEvent{.finger = event.fingerId & std::numeric_limits<FingerId>::max(),
                      .phase = phase,
                      .position = transform.WindowToScreen(Vector2(event.x, event.y) * transform.WindowSize())};
}

Translation FromMouseMotion(const SDL_MouseMotionEvent& event, const ScreenTransform& transform)
{
    if (event.which == SDL_TOUCH_MOUSEID)
        return std::nullopt;
    return MouseMoveEvent{transform.WindowToScreen({event.x, event.y})};
}

Translation FromMouseButton(const SDL_MouseButtonEvent& event, const ScreenTransform& transform)
{
    constexpr MouseButton Buttons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};

    // SDL numbers left, middle and right 1 to 3, so this range check keeps the table lookup in
    // bounds; side buttons are dropped.
    if (event.which == SDL_TOUCH_MOUSEID || event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT)
        return std::nullopt;
    return MouseButtonEvent{.button = Buttons[event.button - SDL_BUTTON_LEFT],
                            .isDown = event.type == SDL_MOUSEBUTTONDOWN,
                            .position = transform.WindowToScreen({event.x, event.y})};
}

Translation From(const SDL_Event& event, const ScreenTransform& transform)
{
    switch (event.type)
    {
    case SDL_FINGERDOWN:
        return FromFinger(event.tfinger, TouchPhase::Began, transform);
    case SDL_FINGERMOTION:
        return FromFinger(event.tfinger, TouchPhase::Moved, transform);
    case SDL_FINGERUP:
        return FromFinger(event.tfinger, TouchPhase::Ended, transform);
    case SDL_MOUSEMOTION:
        return FromMouseMotion(event.motion, transform);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FromMouseButton(event.button, transform);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FromKey(event.key);
    case SDL_TEXTINPUT:
        return TextEvent{event.text.text};
    default:
        return std::nullopt;
    }
}

} // namespace

void Install()
{
    // On a desktop SDL starts with text input on, which would let an input method swallow the hot keys.
    SDL_StopTextInput();
    TextInputDevice::Install(std::make_unique<SdlTextInput>());
}

void Translate(const SDL_Event& event, const ScreenTransform& transform)
{
    // Both times are milliseconds since SDL started: an event stamped 5200 and translated at 5250
    // has an age of 0.05 seconds.
    if (Translation what = From(event, transform))
        InputQueue::Current().Push(
            {.what = std::move(*what), .age = (SDL_GetTicks() - event.common.timestamp) / 1000.0});
}

} // namespace Olvane::Platform::SdlInput
