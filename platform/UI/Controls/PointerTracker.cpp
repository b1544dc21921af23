/*
 * Turns the positions of one pointer into hover, press, drag and click events. `Press` picks the
 * targets by a hit test, `MoveTo` gathers movement, `CatchUp` acts on it, and `Release` finishes
 * the press and any drag. All handlers share `_event`, whose flags steer the later steps. Targets
 * are asked for again between dispatches, because a handler may deactivate them.
 */
#include "platform/UI/Controls/PointerTracker.h"

#include "platform/UI/Controls/Dispatch.h"
#include "platform/UI/Controls/Handlers.h"
#include "platform/UI/Controls/Raycaster.h"

#include <utility>

namespace Olvane::Platform
{

namespace
{

/// How far a finger may wobble before its press becomes a drag.
constexpr float DragThreshold = 10;

} // namespace

PointerTracker::Target::Target(SceneObject* object)
    : _object(object), _deactivationCount(object != nullptr ? object->DeactivationCount() : 0)
{
}

SceneObject* PointerTracker::Target::Get() const
{
    // A button hidden and shown again during a press has another count by then, and so gets no
    // click.
    return _object && _object->DeactivationCount() == _deactivationCount ? _object.Get() : nullptr;
}

void PointerTracker::Press(Vector2 position)
{
    // A fresh record sets both flags to true again, whatever a handler cleared during the last
    // press.
    _event = {.finger = Finger(), .position = position, .pressPosition = position};
    _isDown = true;
    _hasMoved = false;

    SceneObject* hit = Raycaster::FindTopmost(position);
    _pressed = NearestWith<PointerHandler>(hit);
    _dragged = NearestWith<DragHandler>(hit);

    HoverOver(_pressed.Get());
    if (!Dispatch(_pressed.Get(), &PointerHandler::OnPointerPressed, _event))
        _pressed = {};
    Dispatch(_dragged.Get(), &PotentialDragHandler::OnInitializePotentialDrag, _event);
}

void PointerTracker::MoveTo(Vector2 position)
{
    _hasMoved = _hasMoved || position != _event.position;
    // Moves add up until a drag event takes them: 3 and then 4 units make 7.
    _event.movement += position - _event.position;
    _event.position = position;
}

void PointerTracker::CatchUp()
{
    if (!std::exchange(_hasMoved, false))
        return;
    HoverOver(HandlerUnderPointer());
    Drag();
}

void PointerTracker::Release(Vector2 position)
{
    if (!_isDown)
        return;
    // The last stretch of movement is still hovered and dragged before the release goes out.
    MoveTo(position);
    CatchUp();
    _isDown = false;

    // The release comes before the hit test, which thus sees the control at its full size again.
    const Target pressed = std::exchange(_pressed, {});
    Dispatch(pressed.Get(), &PointerHandler::OnPointerReleased, _event);
    if (_event.mayClick && pressed.Get() != nullptr && pressed.Get() == HandlerUnderPointer())
        Dispatch(pressed.Get(), &PointerHandler::OnPointerClick, _event);

    const Target dragged = std::exchange(_dragged, {});
    if (std::exchange(_isDragging, false))
        Dispatch(dragged.Get(), &EndDragHandler::OnEndDrag, _event);

    if (!IsPresent())
        HoverOver(nullptr);
}

void PointerTracker::Cancel()
{
    _event.mayClick = false;
    Release(_event.position);
    HoverOver(nullptr);
}

SceneObject* PointerTracker::HandlerUnderPointer() const
{
    return NearestWith<PointerHandler>(Raycaster::FindTopmost(_event.position));
}

void PointerTracker::HoverOver(SceneObject* object)
{
    if (object == _hovered.Get())
        return;
    // `_hovered` changes before any handler runs, and is read again for the arrival.
    const Target left = std::exchange(_hovered, object);
    Dispatch(left.Get(), &PointerHandler::OnPointerLeft, _event);
    Dispatch(_hovered.Get(), &PointerHandler::OnPointerArrived, _event);
}

void PointerTracker::Drag()
{
    if (_dragged.Get() == nullptr)
        return;
    if (!_isDragging)
    {
        // Measured straight from the press: (6, 7) is about 9.2 and still a wobble, (6, 8) is 10
        // and a drag. The first drag event then carries the whole distance.
        if (_event.toleratesWobble && glm::distance(_event.position, _event.pressPosition) < DragThreshold)
            return;
        BeginDrag();
    }
    Dispatch(_dragged.Get(), &DragHandler::OnDrag, _event);
    _event.movement = {0, 0};
}

void PointerTracker::BeginDrag()
{
    // An emptied `_pressed` means no second release and no click later. When the pressed object is
    // the dragged one, it stays pressed.
    _isDragging = true;

    // Dragging a list by one of its buttons lets go of the button.
    if (_pressed.Get() != _dragged.Get())
        Dispatch(std::exchange(_pressed, {}).Get(), &PointerHandler::OnPointerReleased, _event);
    Dispatch(_dragged.Get(), &BeginDragHandler::OnBeginDrag, _event);
}

} // namespace Olvane::Platform
