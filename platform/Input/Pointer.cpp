/*
 * Folds button and touch events into state that polling code can read between them. BeginFrame
 * first drops what was true only of the last frame; SetHeld and Apply then add this frame's
 * changes, so a quick click shows both a press and a release.
 */
#include "platform/Input/Pointer.h"

#include "platform/Core/PerEngine.h"

#include <algorithm>

namespace Olvane::Platform
{

const Pointer& Pointer::Current()
{
    return PerEngine<Pointer>();
}

Pointer::ButtonState Pointer::StateOf(MouseButton button) const
{
    const auto index = static_cast<std::size_t>(button);
    // A value outside the array reads as an idle button here, whereas SetHeld throws for it
    // through `at`.
    return index < _buttons.size() ? _buttons[index] : ButtonState();
}

Touch* Pointer::FindTouchDown(FingerId finger)
{
    // A finger's ended touch can still be listed beside its new one, hence the check that it is
    // down.
    const auto found =
        std::ranges::find_if(_touches, [&](const Touch& touch) { return touch.finger == finger && touch.IsDown(); });
    return found != _touches.end() ? &*found : nullptr;
}

void Pointer::BeginFrame()
{
    for (ButtonState& button : _buttons)
        button = {.isHeld = button.isHeld};

    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : _touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.movement = {0, 0};
    }
}

void Pointer::SetHeld(MouseButton button, bool isHeld)
{
    ButtonState& state = _buttons.at(static_cast<std::size_t>(button));
    if (state.isHeld == isHeld)
        return;
    state.isHeld = isHeld;
    (isHeld ? state.wasPressed : state.wasReleased) = true;
}

bool Pointer::Apply(const TouchEvent& event)
{
    if (event.phase == TouchPhase::Began)
    {
        _touches.push_back({.finger = event.finger, .position = event.position});
        _primaryFinger = _primaryFinger.value_or(event.finger);
    }
    Touch* touch = FindTouchDown(event.finger);
    if (touch == nullptr)
        return false;

    // Adds up over the frame: moves from 10 to 12 and then to 15 give 5.
    touch->movement += event.position - touch->position;
    touch->position = event.position;

    // Moving in its first frame must not hide a touch's beginning from those who poll.
    const bool isLifted = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    // A lift does replace Began, so a touch that begins and ends in one frame is seen only as
    // lifted.
    if (isLifted || touch->phase != TouchPhase::Began)
        touch->phase = event.phase;

    if (_primaryFinger == event.finger)
    {
        _primaryPosition = event.position;
        if (isLifted)
            _primaryFinger.reset();
    }
    return true;
}

} // namespace Olvane::Platform
