#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Ravelmor
{

class LaserGun2;
class LaserLoader;

/// Shows the charging laser's charge on a loader.
class LaserGunHUD final : public BehaviourAware
{
public:
    Ref<Ravelmor::LaserGun2> LaserGun2;
    Ref<Ravelmor::LaserLoader> LaserLoader;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void FollowCharging(bool follow);

    // The meter's turns. The loader, which follows the charge every frame, already shows them.
    void OnChargingStarted() {}
    void OnChargingStopped() {}
};

} // namespace Ravelmor
