#pragma once

#include "Scripts/Bullet/ShockWaveBullet.h"
#include "Scripts/Weapon/WaveWeapon.h"

namespace Ravelmor
{

/// Sends a ring out from the planet that slows the aliens.
class ShockWave final : public WaveWeapon<ShockWaveBullet>
{
public:
    Ref<Template> ShockWaveBulletTemplate;

    /// What a slowed alien puts on itself.
    Ref<Template> ShockEffectTemplate;

    ShockWave() : WaveWeapon(WeaponTypeEnum::ShockWave) {}

    bool Fire() override { return TryFire(ShockWaveBulletTemplate); }
};

} // namespace Ravelmor
