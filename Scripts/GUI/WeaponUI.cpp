/*
 * Ties one button to one weapon. Weapon must be set before Init, which reads its sprite and fired
 * state; after that, each frame copies the charge to the icon's fill.
 */
#include "Scripts/GUI/WeaponUI.h"

#include "Scripts/Weapon/Weapon.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Image.h"

namespace Ravelmor
{

void WeaponUI::Init()
{
    IconImage->SetSprite(Weapon->IconSprite);
    IconBackgroundImage->SetSprite(Weapon->IconSprite);
    HighLightButton(!Weapon->HasBeenFired());
}

void WeaponUI::HighLightButton(bool enable)
{
    ButtonHighlightObject->SetActive(enable);
}

void WeaponUI::OnFireButtonClick()
{
    Weapon->Fire();
}

void WeaponUI::OnFrame()
{
    // Frames can pass without a weapon, and then the fill stays unchanged.
    if (Weapon)
        IconImage->SetFillAmount(Weapon->Charging->Progress);
}

} // namespace Ravelmor
