/*
 * Imitates touches, a mouse and a keyboard by pushing events into the engine's input queue. The
 * functions return at once, so a caller must run a frame before it looks for an effect. Tap,
 * Swipe, PressKey and TypeText are built from the single events, and the queue receives these in
 * the order of the calls.
 */
#include "tests/support/InputDriver.h"

#include "platform/Core/Strings.h"
#include "platform/Core/Utf8.h"
#include "platform/Input/InputQueue.h"

namespace Olvane::Testing::InputDriver
{

using namespace Platform;

namespace
{

void Queue(auto what)
{
    InputQueue::Current().Push({std::move(what)});
}

void QueueKey(Key key, bool isDown)
{
    // Keys ordered before LeftArrow use their own value as the character; the rest carry 0.
    Queue(KeyEvent{.key = key, .character = key < Key::LeftArrow ? static_cast<char32_t>(key) : 0, .isDown = isDown});
}

} // namespace

void TouchDown(Vector2 position, FingerId finger)
{
    Queue(TouchEvent{finger, TouchPhase::Began, position});
}

void TouchMove(Vector2 position, FingerId finger)
{
    Queue(TouchEvent{finger, TouchPhase::Moved, position});
}

void TouchUp(Vector2 position, FingerId finger)
{
    Queue(TouchEvent{finger, TouchPhase::Ended, position});
}

void Tap(Vector2 position, FingerId finger)
{
    TouchDown(position, finger);
    TouchUp(position, finger);
}

void Swipe(Vector2 from, Vector2 to, FingerId finger)
{
    TouchDown(from, finger);
    // From (0, 0) to (100, 40), the finger goes down at (0, 0), moves to (50, 20) and lifts at
    // (100, 40).
    TouchMove(glm::mix(from, to, 0.5F), finger);
    TouchUp(to, finger);
}

void MouseMove(Vector2 position)
{
    Queue(MouseMoveEvent{position});
}

void MouseDown(Vector2 position)
{
    Queue(MouseButtonEvent{MouseButton::Left, true, position});
}

void MouseUp(Vector2 position)
{
    Queue(MouseButtonEvent{MouseButton::Left, false, position});
}

void KeyDown(Key key)
{
    QueueKey(key, true);
}

void KeyUp(Key key)
{
    QueueKey(key, false);
}

void PressKey(Key key)
{
    KeyDown(key);
    KeyUp(key);
}

void TypeText(std::string_view text)
{
    for (std::size_t next = 0; next < text.size();)
    {
        const std::size_t start = next;
        // Moves `next` past one whole character, which may take several bytes; the loop relies on
        // this to advance.
        Utf8::Next(text, next);
        const std::string character(text.substr(start, next - start));
        // Only a one-byte character gets a key press. It is lowered first, so "A" presses the key
        // of "a", while the text event still says "A".
        if (character.size() == 1)
            PressKey(KeyOf(static_cast<unsigned char>(Strings::ToLower(character)[0])));
        Queue(TextEvent{character});
    }
}

} // namespace Olvane::Testing::InputDriver
