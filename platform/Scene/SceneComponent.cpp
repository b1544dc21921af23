/*
 * Forwards a component's requests to the engine's schedulers: a changed switch to the
 * HookScheduler and Routines to the RoutineScheduler. The default frame hooks report themselves as
 * unused, which is how the scheduler learns that a class does not override them.
 */
#include "platform/Scene/SceneComponent.h"

#include "platform/Core/PerEngine.h"
#include "platform/Scene/HookScheduler.h"
#include "platform/Scene/RoutineScheduler.h"

namespace Olvane::Platform
{

const std::string& SceneComponent::Name() const
{
    return _owner->Name();
}

void SceneComponent::SetSwitchedOn(bool on)
{
    // The new value is stored first because Refresh reads it. Without an owner, as in the
    // constructor, the switch is just recorded.
    if (std::exchange(_isSwitchedOn, on) != on && _owner != nullptr)
        PerEngine<HookScheduler>().Refresh(*this);
}

RoutineId SceneComponent::StartRoutine(Routine routine)
{
    return PerEngine<RoutineScheduler>().Start(*this, std::move(routine));
}

bool SceneComponent::StopRoutine(RoutineId id)
{
    return PerEngine<RoutineScheduler>().Stop(id);
}

bool SceneComponent::IsRoutineRunning(RoutineId id)
{
    return PerEngine<RoutineScheduler>().IsRunning(id);
}

void SceneComponent::OnFixedStep()
{
    // An override must not call this version: the mark would take the component off the list for
    // this hook.
    HookScheduler::MarkUnused(*this, FrameHook::FixedStep);
}

void SceneComponent::OnFrame()
{
    HookScheduler::MarkUnused(*this, FrameHook::Frame);
}

void SceneComponent::OnLateFrame()
{
    HookScheduler::MarkUnused(*this, FrameHook::LateFrame);
}

} // namespace Olvane::Platform
