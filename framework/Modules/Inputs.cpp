/*
 * Answers questions about presses, holds, releases and movement for mouse and touch alike, and
 * raises the polled events late in the frame. Each query first asks whether this is a touch device
 * and then reads either a mouse button or a place in the touch list. The late-frame poll also
 * stores the mouse position, from which GetDeltaPosition works out the mouse's movement.
 */
#include "framework/Modules/Inputs.h"

#include "framework/Helpers/AppHelpers.h"
#include "platform/Input/Pointer.h"

#include <algorithm>

namespace Olvane::Engine
{

namespace
{

constexpr int PolledButtonCount = 3;

const Touch* TouchAt(int index)
{
    const std::span<const Touch> touches = Pointer::Current().Touches();
    // The pointer leads into the current touch list, so use it at once and do not keep it.
    return index >= 0 && index < std::ssize(touches) ? &touches[static_cast<std::size_t>(index)] : nullptr;
}

bool IsPointerIn(int index, std::initializer_list<TouchPhase> touchPhases,
                 bool (Pointer::*mouseState)(MouseButton) const)
{
    // The range test comes before the cast, so with a mouse an index such as 3 answers false and
    // never becomes a MouseButton.
    if (!AppHelpers::IsTouchDevice())
        return index >= 0 && index < PolledButtonCount &&
               (Pointer::Current().*mouseState)(static_cast<MouseButton>(index));
    const Touch* touch = TouchAt(index);
    return touch != nullptr && std::ranges::count(touchPhases, touch->phase) > 0;
}

Vector3 ReadTouch(int index, Vector2 Touch::*reading)
{
    const Touch* touch = TouchAt(index);
    return touch != nullptr ? Vector3(touch->*reading, 0) : Vector3(0);
}

Vector3 ReadMousePosition()
{
    return {Pointer::Current().MousePosition(), 0};
}

} // namespace

bool Inputs::IsPressed(int button) const
{
    return IsPointerIn(button, {TouchPhase::Began}, &Pointer::JustWentDown);
}

bool Inputs::IsHeld(int button) const
{
    return IsPointerIn(button, {TouchPhase::Moved, TouchPhase::Stationary}, &Pointer::IsHeld);
}

bool Inputs::IsReleased(int button) const
{
    // A cancelled touch counts as released too, so a listener that tracks presses also hears the
    // end of a touch that was broken off.
    return IsPointerIn(button, {TouchPhase::Ended, TouchPhase::Canceled}, &Pointer::JustWentUp);
}

Vector3 Inputs::GetPosition(int touch) const
{
    return AppHelpers::IsTouchDevice() ? ReadTouch(touch, &Touch::position) : ReadMousePosition();
}

Vector3 Inputs::GetDeltaPosition(int touch) const
{
    if (AppHelpers::IsTouchDevice())
        return ReadTouch(touch, &Touch::movement);
    // With (300, 200) stored by the last poll and the mouse now at (310, 195), the result is (10,
    // -5).
    return _mousePositionUpdates > 0 ? ReadMousePosition() - _lastMousePosition : ReadMousePosition();
}

void Inputs::OnLateFrame()
{
    ++_mousePositionUpdates;
    _lastMousePosition = ReadMousePosition();

    // On a touch device this covers the first three touches. Later ones raise no event, though the
    // queries still answer for them.
    for (int button = 0; button < PolledButtonCount; ++button)
    {
        if (_autoPollPressed && IsPressed(button))
            Pressed.Raise(button);
        if (_autoPollHeld && IsHeld(button))
            Held.Raise({button, GetPosition(button)});
        if (_autoPollReleased && IsReleased(button))
            Released.Raise(button);
    }
}

} // namespace Olvane::Engine
