#pragma once

#include "framework/LifecycleAware.h"
#include "platform/Scene/SceneComponent.h"
#include "platform/Scene/SceneObject.h"

namespace Olvane::Engine
{

/// Base of most components: one whose lifecycle others can follow and ask about.
///
/// `OnFrame`, `OnFixedStep` and `OnLateFrame` are deliberately left as the engine declares them, so that a component
/// costs nothing in a pass that it does not override. They do nothing, and an override has no base to call.
class BehaviourAware : public LifecycleAware<SceneComponent>
{
public:
    /// Called by an authoring tool when it resets the component.
    virtual void OnEditorReset() {}

protected:
    BehaviourAware() = default;

    void OnStarted() override { MarkStarted(); }
};

} // namespace Olvane::Engine
