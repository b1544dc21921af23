#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"
#include "platform/Scene/Template.h"

namespace Olvane::Platform
{
class CanvasGroup;
class Sprite;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The weapons bar. Its children are the buttons, one for each unlocked weapon that has an icon.
class WeaponsHUD final : public BehaviourAware
{
public:
    /// Its root carries a `WeaponUI`.
    Ref<Template> WeaponButtonTemplate;

    /// Stands in on the stage-complete page for a reward that has no icon.
    Ref<Sprite> DefaultWeaponSprite;
    Ref<Olvane::Platform::CanvasGroup> CanvasGroup;

    void UpdateWeaponsUI();
    void Show(bool enabled);

private:
    LazyGame _game;
};

} // namespace Ravelmor
