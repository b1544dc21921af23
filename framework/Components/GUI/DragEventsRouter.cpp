/*
 * Relays drag events to the components of a target object. OnAwaken sorts them into four lists,
 * one for each handler interface, and each event method sends its event to the matching list. A
 * component with several of the interfaces stands in several lists.
 */
#include "framework/Components/GUI/DragEventsRouter.h"

#include "platform/Scene/SceneObject.h"

namespace Olvane::Engine
{

template <class Handler>
void DragEventsRouter::Receivers<Handler>::AddIfHandler(SceneComponent& component)
{
    if (dynamic_cast<Handler*>(&component) != nullptr)
        _components.emplace_back(component);
}

// Calls the receivers in the order in which the target listed them. They share one event object,
// so what one changes in it the next one sees.
template <class Handler>
void DragEventsRouter::Receivers<Handler>::Send(void (Handler::*handle)(PointerEvent&), PointerEvent& event) const
{
    for (const Ref<SceneComponent>& component : _components)
        if (auto* handler = component.As<Handler>())
            (handler->*handle)(event);
}

void DragEventsRouter::OnAwaken()
{
    if (!Target)
        throw ArgumentNullException("Target");
    for (SceneComponent* component : Target->Components())
    {
        // A router that targets its own object would otherwise call itself for ever.
        if (component == this)
            continue;
        _beginDragObjects.AddIfHandler(*component);
        _endDragObjects.AddIfHandler(*component);
        _initializePotentialDragObjects.AddIfHandler(*component);
        _dragObjects.AddIfHandler(*component);
    }
}

void DragEventsRouter::OnBeginDrag(PointerEvent& event)
{
    _beginDragObjects.Send(&BeginDragHandler::OnBeginDrag, event);
}

void DragEventsRouter::OnEndDrag(PointerEvent& event)
{
    _endDragObjects.Send(&EndDragHandler::OnEndDrag, event);
}

void DragEventsRouter::OnInitializePotentialDrag(PointerEvent& event)
{
    _initializePotentialDragObjects.Send(&PotentialDragHandler::OnInitializePotentialDrag, event);
}

void DragEventsRouter::OnDrag(PointerEvent& event)
{
    _dragObjects.Send(&DragHandler::OnDrag, event);
}

} // namespace Olvane::Engine
