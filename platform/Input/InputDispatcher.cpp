/*
 * Replays the queued input in order. Key and pointer events first change the device's state, then
 * update the running actions, and last raise any event of the dispatcher's own, so its handlers
 * find the actions up to date. The mouse also takes the path of touches, under `MouseFinger`.
 * `_eventTime` carries the time of the event at hand to the actions.
 */
#include "platform/Input/InputDispatcher.h"

#include "platform/Core/Time.h"
#include "platform/Input/InputAction.h"
#include "platform/Input/InputQueue.h"
#include "platform/Input/Keyboard.h"
#include "platform/Input/Pointer.h"
#include "platform/Scene/RunningList.h"

#include <algorithm>
#include <utility>

namespace Olvane::Platform
{

InputDispatcher& InputDispatcher::Current()
{
    return PerEngine<InputDispatcher>();
}

void InputDispatcher::DeliverQueuedEvents()
{
    PerEngine<Keyboard>().BeginFrame();
    PerEngine<Pointer>().BeginFrame();
    // Cleared before the actions run, so that a request made by one of their handlers is kept for
    // the next call. This pass still uses the time at which the previous delivery ended.
    if (std::exchange(_isStateCheckDue, false))
        UpdateActions();

    const std::vector<InputEvent>& events = InputQueue::Current().TakeAll();
    for (const InputEvent& event : events)
    {
        // Keeps times in order and out of the future. With the last event at 10.0 and the clock at
        // 10.5, an age of 0.2 gives 10.3, while an age of 0.7 would give 9.8 and is raised to
        // 10.0.
        _eventTime = std::clamp(Time::RealTime() - event.age, _eventTime, Time::RealTime());
        std::visit([this](const auto& what) { Deliver(what); }, event.what);
    }
    if (!events.empty())
        Delivered.Raise();
    _eventTime = Time::RealTime();
}

void InputDispatcher::Deliver(const TouchEvent& event)
{
    // A finger that begins twice was lifted unseen in between.
    if (event.phase == TouchPhase::Began)
        CancelTouch(event.finger);
    ApplyTouch(event);
}

void InputDispatcher::Deliver(const MouseMoveEvent& event)
{
    // Set before `ApplyTouch`, which updates the actions that may read this position.
    PerEngine<Pointer>()._mousePosition = event.position;
    ApplyTouch({MouseFinger, TouchPhase::Moved, event.position});
    MouseMoved.Raise(event.position);
}

void InputDispatcher::Deliver(const MouseButtonEvent& event)
{
    auto& pointer = PerEngine<Pointer>();
    pointer._mousePosition = event.position;
    pointer.SetHeld(event.button, event.isDown);
    // The left button doubles as a finger, and `ApplyTouch` updates the actions for it; the other
    // buttons need their own update.
    if (event.button == MouseButton::Left)
        Deliver(TouchEvent{MouseFinger, event.isDown ? TouchPhase::Began : TouchPhase::Ended, event.position});
    else
        UpdateActions();
}

void InputDispatcher::Deliver(const KeyEvent& event)
{
    PerEngine<Keyboard>().Apply(event);
    UpdateActions();
    if (event.isDown)
        KeyPressed.Raise(event.key);
}

void InputDispatcher::Deliver(const TextEvent& event)
{
    TextTyped.Raise(event.text);
}

void InputDispatcher::Deliver(const InputLostEvent&)
{
    // Keys and buttons are released before the first touch is cancelled, since each cancellation
    // already updates the actions. The last update is for the case that no touch was down.
    auto& pointer = PerEngine<Pointer>();
    PerEngine<Keyboard>().ReleaseAll();
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        pointer.SetHeld(button, false);
    for (const Touch& touch : pointer.Touches())
        CancelTouch(touch.finger);
    UpdateActions();
}

void InputDispatcher::CancelTouch(FingerId finger)
{
    // A finger that is not down is left alone; otherwise the touch ends where it was last seen.
    if (const Touch* touch = PerEngine<Pointer>().FindTouchDown(finger))
        ApplyTouch({finger, TouchPhase::Canceled, touch->position});
}

void InputDispatcher::ApplyTouch(const TouchEvent& event)
{
    // The actions are updated whatever `Apply` returns; its result decides only whether `Touched`
    // is raised.
    const bool isRealTouch = PerEngine<Pointer>().Apply(event);
    UpdateActions();
    if (isRealTouch)
        Touched.Raise(event);
}

void InputDispatcher::UpdateActions() const
{
    RunningList<InputAction>::Current().ForEach([this](InputAction& action) { action.Update(_eventTime); });
}

} // namespace Olvane::Platform
