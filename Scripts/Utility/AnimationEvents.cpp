/*
 * Runs a list of authored actions, in list order, at the start of an animation and another at its
 * end. Both lists go through `DoActionFromEvent`, which acts either on the component's own object
 * or on `TargetObject`.
 */
#include "Scripts/Utility/AnimationEvents.h"

#include "platform/Core/EngineLog.h"
#include "platform/Scene/Destroy.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void AnimationEvents::Serialize(Archive& archive)
{
    archive.Field("AnimationStartEvents", AnimationStartEvents);
    archive.Field("AnimationEndEvents", AnimationEndEvents);
}

void AnimationEvents::OnAnimationStart()
{
    EngineLog::Info("animation start event");
    for (const Events event : AnimationStartEvents)
        DoActionFromEvent(event);
}

void AnimationEvents::OnAnimationEnd()
{
    EngineLog::Info("animation end event");
    for (const Events event : AnimationEndEvents)
        DoActionFromEvent(event);
}

void AnimationEvents::DoActionFromEvent(Events event)
{
    switch (event)
    {
    case Events::Nothing:
        break;
    case Events::ActivateThisObject:
    case Events::DeactivateThisObject:
        // The two cases differ only in the flag: the comparison is true for `ActivateThisObject`
        // and false for `DeactivateThisObject`. The target's pair below works the same way.
        Owner().SetActive(event == Events::ActivateThisObject);
        break;
    case Events::ActivateTargetObject:
    case Events::DeactivateTargetObject:
        TargetObject->SetActive(event == Events::ActivateTargetObject);
        break;
    case Events::DestroyThisObject:
        Destroy(&Owner());
        break;
    case Events::DestroyTargetObject:
        Destroy(TargetObject.Get());
        break;
    }
}

} // namespace Ravelmor
