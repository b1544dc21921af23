#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Image;
} // namespace Olvane::Platform

namespace Ravelmor
{

class DeathWave;

/// A button of the death wave's own, which fills up with its charge.
class DeathWaveHUD final : public BehaviourAware
{
public:
    Ref<Ravelmor::DeathWave> DeathWave;
    Ref<Image> DeathWaveButtonImage;

    void OnFireButtonClick();

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void FollowCharging(bool follow);

    // The meter's turns. The fill, which follows the charge every frame, already shows them.
    void OnChargingStarted() {}
    void OnChargingStopped() {}
    void OnChargingReset() {}
};

} // namespace Ravelmor
