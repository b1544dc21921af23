#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/SceneObject.h"

#include <vector>

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// Lets an animation switch or destroy objects as it starts and as it ends.
class AnimationEvents final : public SceneComponent
{
public:
    enum class Events
    {
        Nothing,
        ActivateThisObject,
        DeactivateThisObject,
        ActivateTargetObject,
        DeactivateTargetObject,
        DestroyThisObject,
        DestroyTargetObject
    };

    std::vector<Events> AnimationStartEvents;
    std::vector<Events> AnimationEndEvents;
    Ref<SceneObject> TargetObject;

    void Serialize(Archive& archive);

    void OnAnimationStart();
    void OnAnimationEnd();
    void DoActionFromEvent(Events event);
};

} // namespace Ravelmor
