#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Image;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Weapon;

/// The button that fires one weapon. Its icon fills up with the weapon's charge.
class WeaponUI final : public BehaviourAware
{
public:
    Ref<Ravelmor::Weapon> Weapon;
    Ref<Image> IconImage;
    Ref<Image> IconBackgroundImage;

    /// Draws the eye to a weapon that has never been fired.
    Ref<SceneObject> ButtonHighlightObject;

    void Init();
    void HighLightButton(bool enable);
    void OnFireButtonClick();

protected:
    void OnFrame() override;
};

} // namespace Ravelmor
