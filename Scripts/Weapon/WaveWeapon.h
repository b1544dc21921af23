#pragma once

#include "Scripts/Weapon/BulletWeapon.h"
#include "Scripts/Weapon/WeaponCharging.h"

namespace Ravelmor
{

/// What the two wave weapons share: a button fires them when their meter is full, and each shot starts it over. Only a
/// meter that is authored as charging ever fills for the first time.
template <class T>
class WaveWeapon : public BulletWeapon<T>
{
protected:
    using BulletWeapon<T>::BulletWeapon;

    T& FireBullet(const Template& bulletTemplate) override
    {
        T& bullet = BulletWeapon<T>::FireBullet(bulletTemplate);
        this->Charging->ResetCharging();
        this->Charging->StartCharging();
        return bullet;
    }

    /// The waves place themselves.
    Vector3 CalculateBulletPosition() const override { return {0, 0, 0}; }
};

} // namespace Ravelmor
