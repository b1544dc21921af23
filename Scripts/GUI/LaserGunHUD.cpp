/*
 * Copies the laser's charge to the loader each frame and holds subscriptions to its meter from
 * start to destruction.
 */
#include "Scripts/GUI/LaserGunHUD.h"

#include "Scripts/GUI/LaserLoader.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/WeaponCharging.h"

namespace Ravelmor
{

void LaserGunHUD::OnStarted()
{
    BehaviourAware::OnStarted();
    FollowCharging(true);
}

void LaserGunHUD::OnFrame()
{
    LaserLoader->SetIndicatorValue(LaserGun2->Charging->Progress);
}

void LaserGunHUD::OnDestroyed()
{
    // The gun or its meter may be gone by now, and FollowCharging would dereference both.
    if (LaserGun2 && LaserGun2->Charging)
        FollowCharging(false);
    BehaviourAware::OnDestroyed();
}

// One list serves both directions, which keeps subscriptions and removals in step.
void LaserGunHUD::FollowCharging(bool follow)
{
    WeaponCharging& charging = *LaserGun2->Charging;
    charging.ChargingStarted.SetSubscribed(follow, this, &LaserGunHUD::OnChargingStarted);
    charging.ChargingStopped.SetSubscribed(follow, this, &LaserGunHUD::OnChargingStopped);
}

} // namespace Ravelmor
