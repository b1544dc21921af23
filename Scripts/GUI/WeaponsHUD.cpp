/*
 * Rebuilds the row of weapon buttons from nothing, so a change in the unlocked weapons shows only
 * after the next UpdateWeaponsUI. Show changes only the canvas group and leaves the buttons alone.
 */
#include "Scripts/GUI/WeaponsHUD.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/GUI/WeaponUI.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "Scripts/Utility/Helpers.h"
#include "Scripts/Weapon/Weapon.h"
#include "framework/Extensions/EngineObjectExtensions.h"
#include "platform/UI/CanvasGroup.h"

namespace Ravelmor
{

void WeaponsHUD::UpdateWeaponsUI()
{
    // This clears all children, so nothing permanent may be parented here.
    EngineObjectExtensions::DestroyChildren(&Owner());
    for (const Ref<Weapon>& weapon : _game->Weapons->Weapons)
    {
        if (!weapon->IconSprite || weapon->IsLocked())
            continue;
        auto& button = WeaponButtonTemplate->Instantiate({.parent = &Owner()}).Get<WeaponUI>();
        button.Weapon = weapon;
        // Init reads from the weapon, so it has to follow the assignment.
        button.Init();
    }
}

void WeaponsHUD::Show(bool enabled)
{
    Helpers::EnableCanvasGroup(*CanvasGroup, enabled, /*alsoGraphicRaycaster=*/true);
}

} // namespace Ravelmor
