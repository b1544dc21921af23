/*
 * Runs a laser whose touch also fills a meter. A touch going down starts charging, each frame
 * copies the meter into the loader and the aiming line's colour, and lifting the touch may count
 * as a swipe, which fires through the base class. Deactivating ends charging too.
 */
#include "Scripts/Weapon/LaserGun2.h"

#include "Scripts/GUI/LaserLoader.h"
#include "Scripts/Game/Overrides/ValuesOverrides.h"
#include "Scripts/Utility/ShakeEffect.h"
#include "Scripts/Weapon/LaserIndicator.h"
#include "Scripts/Weapon/WeaponCharging.h"

namespace Ravelmor
{

namespace
{

constexpr float ShakeDuration = 0.6F;

} // namespace

void LaserGun2::OnDestroyed()
{
    LaserWeapon::OnDestroyed();
    StopRoutine(_shakeCamera);
}

void LaserGun2::OnFrame()
{
    LaserWeapon::OnFrame();
    if (!LaserIndicator->IsTurnedOn())
    {
        // Zeroed on every frame without an aiming line, so that the loader shows no leftover
        // charge.
        LaserLoaderUI->SetIndicatorValue(0);
        return;
    }
    const bool isCharged = Charging->IsCharged();
    LaserIndicator->SetColor(isCharged ? LaserIndicatorColor2 : LaserIndicatorColor1);
    LaserLoaderUI->Owner().SetPosition({PrimaryScreenPosition(), 0});
    LaserLoaderUI->SetState(isCharged);
    LaserLoaderUI->SetIndicatorValue(Charging->Progress);
}

void LaserGun2::ApplyOverrides()
{
    if (const WeaponOverrides* overrides = FindOverrides())
        _shakeMagnitude = overrides->ShakeMagnitude.value_or(_shakeMagnitude);
}

void LaserGun2::Deactivate()
{
    LaserWeapon::Deactivate();
    // Otherwise the weapon would stay in its charging state, and `StartCharging` would refuse the
    // next touch.
    StopCharging();
}

bool LaserGun2::Fire()
{
    // This check ignores the meter here, so a short hold still fires.
    if (!CanFire())
        return false;
    const bool isCharged = Charging->IsCharged();
    if (isCharged)
        _shakeCamera = StartRoutine(ShakeEffect::ShakeCamera(ShakeDuration, _shakeMagnitude));
    FireBullet(isCharged ? *Bullet2Template : *BulletTemplate);
    return true;
}

void LaserGun2::PrimaryContactStart(Vector2 position, float time)
{
    LaserWeapon::PrimaryContactStart(position, time);
    StartCharging();
}

void LaserGun2::PrimaryContactEnd(Vector2 position, float time)
{
    // In this order, so that the shot sees the charge before stopping clears it.
    LaserWeapon::PrimaryContactEnd(position, time);
    StopCharging();
}

} // namespace Ravelmor
