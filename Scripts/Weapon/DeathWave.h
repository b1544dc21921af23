#pragma once

#include "Scripts/Bullet/DeathWaveBullet.h"
#include "Scripts/Weapon/WaveWeapon.h"

namespace Ravelmor
{

/// Sweeps the play field from bottom to top.
class DeathWave final : public WaveWeapon<DeathWaveBullet>
{
public:
    Ref<Template> DeathWaveBulletTemplate;

    DeathWave() : WaveWeapon(WeaponTypeEnum::DeathWave) {}

    bool Fire() override { return TryFire(DeathWaveBulletTemplate); }
};

} // namespace Ravelmor
