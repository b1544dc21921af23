/*
 * Assembles the HUD under the parent of the overlays. The score panel, weapons bar and debug layer
 * come from their own functions, and what they return is stored in the HUD component. The charging
 * ring is a child of the HUD too, but its loader is handed to the laser gun, so the weapons
 * collection must already hold its LaserGun2 when this runs.
 */
#include "Scripts/GUI/OverlayAndModal/HUD.h"
#include "Scripts/GUI/GameInfo.h"
#include "Scripts/GUI/LaserLoader.h"
#include "Scripts/GUI/WeaponsHUD.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "content/Interface/Hud/Overlays.h"

namespace Ravelmor::Content
{

namespace
{

/// The ring that the charging laser keeps under the finger: four quarters that fill at the same time.
LaserLoader& AddLaserLoader(SceneObject& hud)
{
    auto& loader = hud.CreateChild("LaserLoader").Add<LaserLoader>();
    loader.LoadingSprite = Sprite::Find("weapons/chargeRing");
    loader.ReadySprite = Sprite::Find("weapons/chargeRingReady");
    for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F})
    {
        // Each copy of the sprite is turned a further 90 degrees, so the four clockwise fills
        // start at evenly spaced points of the ring.
        Image& quarter = AddPicture(loader.Owner(), "Quarter", "weapons/chargeRing", Centered({0, 0}, {170, 170}));
        quarter.Owner().SetLocalRotation(angle);
        quarter.SetColor(Palette::Charged);
        quarter.SetFillDirection(FillDirection::Clockwise);
        quarter.SetFillAmount(0);
        loader.IndicatorImages.emplace_back(quarter);
    }
    return loader;
}

} // namespace

void AddHud(SceneObject& overlays, WeaponsCollection& weapons)
{
    auto& hud = AddOverlay<HUD>(overlays, "HUD");
    SceneObject& root = hud.Owner();
    hud.GameInfo = AddScorePanel(root);
    hud.WeaponsHUD = AddWeaponsBar(root);
    hud.DebugHUD = AddDebugOverlay(root);
    weapons.LaserGun2->LaserLoaderUI = AddLaserLoader(root);

    MakeButton(AddPicture(root, "Pause", "ui/pause", RectLayout::At(Anchor::TopRight, {-62, -60}, {96, 96})))
        .Clicked.Subscribe(&hud, &HUD::OnPauseButtonClick);
}

} // namespace Ravelmor::Content
