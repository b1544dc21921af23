#include "Scripts/GUI/WeaponUI.h"
#include "Scripts/GUI/WeaponsHUD.h"
#include "content/Interface/Hud/Overlays.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Scene/Template.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/GridLayout.h"

namespace Ravelmor::Content
{

namespace
{

constexpr Vector2 WeaponButtonSize{136, 136};

void BuildHighlightPulse(AnimationClip& clip)
{
    clip.Animate(Animated::Rotation(), {{0, 0}, {2.4F, -360}})
        .Animate(Animated::Alpha(), {{0, 0.45F}, {1.2F, 1, Easing::SineInOut}, {2.4F, 0.45F, Easing::SineInOut}})
        .Loop();
}

/// A dim icon, over which a bright one fills clockwise with the charge.
void BuildWeaponButton(SceneObject& root)
{
    root.Add<LayoutRect>().Place(Centered({0, 0}, WeaponButtonSize));
    auto& button = root.Add<WeaponUI>();

    SceneObject& highlight =
        AddPicture(root, "Highlight", "weapons/buttonHighlight", RectLayout::Stretched({-17, -17})).Owner();
    highlight.Add<ClipPlayer>().AddClip(AnimationClip::Shared("highlight", BuildHighlightPulse)).PlayOnEnable();
    button.ButtonHighlightObject = highlight;

    button.IconBackgroundImage = AddBox(root, "Empty", RectLayout::Stretched()).Add<Image>();
    button.IconBackgroundImage->SetColor({0.36F, 0.38F, 0.46F, 0.85F});
    button.IconBackgroundImage->SetTakesTouches(true);
    button.IconImage = AddBox(root, "Charge", RectLayout::Stretched()).Add<Image>();
    button.IconImage->SetFillDirection(FillDirection::Clockwise);
    button.IconImage->SetFillAmount(0);

    root.Add<Button>().Clicked.Subscribe(&button, &WeaponUI::OnFireButtonClick);
}

} // namespace

WeaponsHUD& AddWeaponsBar(SceneObject& hud)
{
    SceneObject& bar = AddBox(hud, "Weapons", Band(Anchor::Bottom, 90, WeaponButtonSize.y, 22));

    // Two buttons end up in the two corners. The first to be won is the last in the roster, so it keeps the right one.
    auto& grid = bar.Add<GridLayout>();
    grid.SetRowCount(1);
    grid.SetCellSize(WeaponButtonSize);
    grid.SetSpacing({bar.Get<LayoutRect>().Size().x - 2 * WeaponButtonSize.x, 0});
    grid.SetAlignment(Anchor::Right);

    auto& weapons = bar.Add<WeaponsHUD>();
    weapons.CanvasGroup = bar.Add<CanvasGroup>();
    weapons.WeaponButtonTemplate = Template::Create("WeaponButton", BuildWeaponButton);

    // The charging laser is the one reward that has no button, and so no icon of its own.
    weapons.DefaultWeaponSprite = Sprite::Find("weapons/iconChargingLaser");
    return weapons;
}

} // namespace Ravelmor::Content
