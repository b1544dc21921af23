#pragma once

#include "platform/UI/Controls/PointerEvent.h"

// What a component implements to hear from the event system. An event goes to the nearest object, from the one that
// was hit upward, that has a handler of its kind, and there to every such handler that is running.

namespace Olvane::Platform
{

class PointerHandler
{
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerArrived(PointerEvent&) {}
    virtual void OnPointerLeft(PointerEvent&) {}
    virtual void OnPointerPressed(PointerEvent&) {}

    /// Goes to whoever got the press, wherever the pointer is by then.
    virtual void OnPointerReleased(PointerEvent&) {}

    /// After the release, when it was over the object that got the press.
    virtual void OnPointerClick(PointerEvent&) {}
};

class SelectionHandler
{
public:
    virtual ~SelectionHandler() = default;

    virtual void OnSelect() {}
    virtual void OnSelectionLost() {}
};

/// Makes its object the target of drags. The other three kinds of drag event go to that same object.
class DragHandler
{
public:
    virtual ~DragHandler() = default;

    /// At most once a frame.
    virtual void OnDrag(PointerEvent& event) = 0;
};

class PotentialDragHandler
{
public:
    virtual ~PotentialDragHandler() = default;

    /// At the press, before anything has moved.
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};

class BeginDragHandler
{
public:
    virtual ~BeginDragHandler() = default;

    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

class EndDragHandler
{
public:
    virtual ~EndDragHandler() = default;

    virtual void OnEndDrag(PointerEvent& event) = 0;
};

/// Hears the keyboard while its object is the selected one.
class TypingHandler
{
public:
    virtual ~TypingHandler() = default;

    virtual void OnKeyPressed(Key key) = 0;
    virtual void OnTextTyped(const std::string& text) = 0;
};

} // namespace Olvane::Platform
