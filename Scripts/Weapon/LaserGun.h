#pragma once

#include "Scripts/Weapon/LaserWeapon.h"

namespace Ravelmor
{

/// The swipe laser that every run starts with.
class LaserGun final : public LaserWeapon
{
public:
    Ref<Template> LaserTemplate;

    LaserGun() : LaserWeapon(WeaponTypeEnum::LaserGun) {}

    bool Fire() override { return TryFire(LaserTemplate); }
};

} // namespace Ravelmor
