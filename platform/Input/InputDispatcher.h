#pragma once

#include "platform/Core/Event.h"
#include "platform/Input/InputEvent.h"

namespace Olvane::Platform
{

/// Delivers the queued input one event at a time: to the polled devices, then to the enabled actions, then through
/// its own events to the UI. Everyone thus sees the devices as they were at that event, not at the end of the frame.
class InputDispatcher
{
public:
    /// Only well-formed touches: each begins once, moves, and ends or is cancelled once.
    Event<const TouchEvent&> Touched;
    Event<Vector2> MouseMoved;

    /// Also raised for the repeats of a held key.
    Event<Key> KeyPressed;
    Event<const std::string&> TextTyped;

    /// After the last event of a frame that had any.
    Event<> Delivered;

    static InputDispatcher& Current();

    void DeliverQueuedEvents();

    /// Lets the actions look at the devices in the next frame, even if nothing happens in it.
    void RequestStateCheck() { _isStateCheckDue = true; }

private:
    void Deliver(const TouchEvent& event);
    void Deliver(const MouseMoveEvent& event);
    void Deliver(const MouseButtonEvent& event);
    void Deliver(const KeyEvent& event);
    void Deliver(const TextEvent& event);
    void Deliver(const InputLostEvent& event);

    void CancelTouch(FingerId finger);
    void ApplyTouch(const TouchEvent& event);
    void UpdateActions() const;

    double _eventTime = 0;
    bool _isStateCheckDue = false;
};

} // namespace Olvane::Platform
