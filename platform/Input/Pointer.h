#pragma once

#include "platform/Input/InputEvent.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Olvane::Platform
{

/// A finger as it stands in this frame.
struct Touch
{
    FingerId finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;

    /// Since the last frame.
    Vector2 movement;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// The mouse and the touch screen, for those who poll them. The left mouse button is also a touch.
class Pointer
{
public:
    static const Pointer& Current();

    Vector2 MousePosition() const { return _mousePosition; }
    bool JustWentDown(MouseButton button) const { return StateOf(button).wasPressed; }
    bool IsHeld(MouseButton button) const { return StateOf(button).isHeld; }
    bool JustWentUp(MouseButton button) const { return StateOf(button).wasReleased; }

    /// Oldest first. A touch stays in the list for the frame in which it ends.
    std::span<const Touch> Touches() const { return _touches; }

    /// A touch becomes the primary one by beginning while there is none, and no other finger takes its place.
    bool IsPrimaryTouchDown() const { return _primaryFinger.has_value(); }

    /// Where the primary touch is, or where the last one ended.
    Vector2 PrimaryTouchPosition() const { return _primaryPosition; }

private:
    friend class InputDispatcher;

    struct ButtonState
    {
        bool isHeld = false;
        bool wasPressed = false;
        bool wasReleased = false;
    };

    ButtonState StateOf(MouseButton button) const;
    Touch* FindTouchDown(FingerId finger);

    void BeginFrame();
    void SetHeld(MouseButton button, bool isHeld);

    /// False for an event about a finger that is not down.
    bool Apply(const TouchEvent& event);

    Vector2 _mousePosition;
    std::array<ButtonState, 3> _buttons;
    std::vector<Touch> _touches;
    std::optional<FingerId> _primaryFinger;
    Vector2 _primaryPosition;
};

} // namespace Olvane::Platform
