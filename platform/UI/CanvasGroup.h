#pragma once

#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{

/// Fades and blocks its object and everything below it, in the UI and on the play field. Nested groups combine.
class CanvasGroup final : public SceneComponent
{
public:
    /// What all the groups on and above an object come to.
    struct Effect
    {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static Effect EffectOn(const SceneObject& object);

    /// The object's own group, unless that is switched off.
    static const CanvasGroup* ActingOn(const SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = LimitedToUnit(alpha); }

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    /// When false, touches pass through to whatever lies under it.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

} // namespace Olvane::Platform
