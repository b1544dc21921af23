#pragma once

#include "Scripts/Bullet/Bullet.h"
#include "Scripts/Weapon/Weapon.h"
#include "platform/Scene/Template.h"

#include <concepts>

namespace Ravelmor
{

/// A weapon that fires instances of Templates whose root carries a `T`.
template <std::derived_from<Bullet> T>
class BulletWeapon : public Weapon
{
protected:
    using Weapon::Weapon;

    virtual T& FireBullet(const Template& bulletTemplate)
    {
        T& bullet = CreateAndInitBullet(bulletTemplate);
        bullet.Launch();
        return bullet;
    }

    virtual T& CreateAndInitBullet(const Template& bulletTemplate)
    {
        const Placement placement{.position = CalculateBulletPosition(), .rotation = CalculateBulletRotation()};
        T& bullet = bulletTemplate.Instantiate(placement).Get<T>();
        bullet.SetWeapon(this);
        return bullet;
    }

    virtual Vector3 CalculateBulletPosition() const = 0;
    virtual float CalculateBulletRotation() const { return 0; }

    /// The whole of a plain shot: when it can fire, it fires the Template and announces that.
    bool TryFire(const Ref<Template>& bulletTemplate)
    {
        if (!CanFire())
            return false;
        FireBullet(*bulletTemplate);
        OnFired();
        return true;
    }
};

} // namespace Ravelmor
