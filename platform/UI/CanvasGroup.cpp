#include "platform/UI/CanvasGroup.h"

#include "platform/Scene/SceneObject.h"

namespace Olvane::Platform
{

const CanvasGroup* CanvasGroup::ActingOn(const SceneObject& object)
{
    const auto* group = object.Find<CanvasGroup>();
    return group != nullptr && group->IsSwitchedOn() ? group : nullptr;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object)
{
    Effect effect;
    for (const SceneObject* ancestor = &object; ancestor != nullptr; ancestor = ancestor->Parent())
        if (const CanvasGroup* group = ActingOn(*ancestor))
        {
            effect.alpha *= group->_alpha;
            effect.interactable &= group->_isInteractable;
            effect.blocksRaycasts &= group->_blocksRaycasts;
        }
    return effect;
}

} // namespace Olvane::Platform
