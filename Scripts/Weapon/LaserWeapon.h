#pragma once

#include "Scripts/Bullet/LaserBullet.h"
#include "Scripts/Weapon/BulletWeapon.h"
#include "platform/Graphics/Gradient.h"

namespace Ravelmor
{

class LaserIndicator;

/// What the two lasers share: an aiming line follows the finger, and a swipe fires along it.
class LaserWeapon : public BulletWeapon<LaserBullet>
{
public:
    Ref<Ravelmor::LaserIndicator> LaserIndicator;

    // The charging laser's aiming line, before and after its meter is full.
    Gradient LaserIndicatorColor1;
    Gradient LaserIndicatorColor2;

    void Deactivate() override;

protected:
    using BulletWeapon::BulletWeapon;

    void OnFrame() override;
    void PrimaryContactStart(Vector2 position, float time) override;
    void PrimaryContactEnd(Vector2 position, float time) override;
    void OnSwiped() override { Fire(); }
    LaserBullet& CreateAndInitBullet(const Template& bulletTemplate) override;
    Vector3 CalculateBulletPosition() const override;
    float CalculateBulletRotation() const override;
};

} // namespace Ravelmor
