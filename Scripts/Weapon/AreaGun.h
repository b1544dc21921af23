/*
 * A gun that needs no swipe: the base class stores the lifted touch's position in `_endPosition`,
 * and the shot's bullet is created at that point.
 */
#pragma once

#include "Scripts/Bullet/AreaBullet.h"
#include "Scripts/Weapon/BulletWeapon.h"

namespace Ravelmor
{

/// Fires wherever a touch ends.
class AreaGun final : public BulletWeapon<AreaBullet>
{
public:
    Ref<Template> AreaBulletTemplate;

    AreaGun() : BulletWeapon(WeaponTypeEnum::AreaGun) {}

    bool Fire() override { return TryFire(AreaBulletTemplate); }

private:
    void PrimaryContactEnd(Vector2 position, float time) override;
    Vector3 CalculateBulletPosition() const override { return {_endPosition, 0}; }
};

} // namespace Ravelmor
