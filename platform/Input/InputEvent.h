#pragma once

#include "platform/Core/Math.h"
#include "platform/Input/Key.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Olvane::Platform
{

/// Tells one finger from the others for as long as it is down.
using FingerId = std::int64_t;

/// The finger that the left mouse button stands in for.
inline constexpr FingerId MouseFinger = -1;

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,

    /// Taken away instead of lifted, so it clicks nothing.
    Canceled
};

enum class MouseButton
{
    Left,
    Right,
    Middle
};

struct TouchEvent
{
    FingerId finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

struct MouseMoveEvent
{
    Vector2 position;
};

struct MouseButtonEvent
{
    MouseButton button = MouseButton::Left;
    bool isDown = true;
    Vector2 position;
};

struct KeyEvent
{
    Key key = Key::Unknown;

    /// What the key types in the user's layout without Shift, or 0.
    char32_t character = 0;
    bool isDown = true;

    /// Sent again because the key is being held.
    bool isRepeat = false;
};

/// Typed text, in UTF-8.
struct TextEvent
{
    std::string text;
};

/// The application has lost its input devices: whatever is held will not be seen to be released.
struct InputLostEvent
{
};

/// One thing that the player did. Positions are those of the logical screen.
struct InputEvent
{
    std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, KeyEvent, TextEvent, InputLostEvent> what;

    /// How many seconds before the frame that delivers it it happened.
    double age = 0;
};

} // namespace Olvane::Platform
