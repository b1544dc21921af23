#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneComponent.h"
#include "platform/UI/Controls/Handlers.h"

#include <vector>

namespace Olvane::Engine
{

/// Passes the drags that its own object receives on to the drag handlers of another. It collects those handlers once,
/// when it is created.
class DragEventsRouter : public SceneComponent,
                         public BeginDragHandler,
                         public EndDragHandler,
                         public PotentialDragHandler,
                         public DragHandler
{
public:
    Ref<SceneObject> Target;

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    /// The target's components that handle one kind of event.
    template <class Handler>
    class Receivers
    {
    public:
        void AddIfHandler(SceneComponent& component);
        void Send(void (Handler::*handle)(PointerEvent&), PointerEvent& event) const;

    private:
        std::vector<Ref<SceneComponent>> _components;
    };

    void OnAwaken() override;

    Receivers<BeginDragHandler> _beginDragObjects;
    Receivers<EndDragHandler> _endDragObjects;
    Receivers<PotentialDragHandler> _initializePotentialDragObjects;
    Receivers<DragHandler> _dragObjects;
};

} // namespace Olvane::Engine
