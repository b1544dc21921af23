/*
 * Links a button to the death wave: a click fires the weapon, and each frame copies the charge's
 * progress to the image's fill.
 */
#include "Scripts/GUI/DeathWaveHUD.h"

#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/UI/Image.h"

namespace Ravelmor
{

void DeathWaveHUD::OnFireButtonClick()
{
    DeathWave->Fire();
}

void DeathWaveHUD::OnStarted()
{
    BehaviourAware::OnStarted();
    FollowCharging(true);
}

void DeathWaveHUD::OnFrame()
{
    DeathWaveButtonImage->SetFillAmount(DeathWave->Charging->Progress);
}

void DeathWaveHUD::OnDestroyed()
{
    // FollowCharging dereferences both the weapon and its meter, and either may already be gone
    // when the HUD is destroyed.
    if (DeathWave && DeathWave->Charging)
        FollowCharging(false);
    BehaviourAware::OnDestroyed();
}

// Subscribing and unsubscribing share one list, so an event added here is also released.
void DeathWaveHUD::FollowCharging(bool follow)
{
    WeaponCharging& charging = *DeathWave->Charging;
    charging.ChargingStarted.SetSubscribed(follow, this, &DeathWaveHUD::OnChargingStarted);
    charging.ChargingStopped.SetSubscribed(follow, this, &DeathWaveHUD::OnChargingStopped);
    charging.ChargingReset.SetSubscribed(follow, this, &DeathWaveHUD::OnChargingReset);
}

} // namespace Ravelmor
