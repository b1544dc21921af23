#pragma once

#include "Scripts/Weapon/LaserWeapon.h"

namespace Ravelmor
{

class LaserLoader;

/// The laser that charges while the touch is held. Released with a full meter, it fires the charged bullet and shakes
/// the camera; released earlier, the plain one. Its shots do not raise `Fired`.
class LaserGun2 final : public LaserWeapon
{
public:
    Ref<Template> BulletTemplate;
    Ref<Template> Bullet2Template;
    Ref<LaserLoader> LaserLoaderUI;

    LaserGun2() : LaserWeapon(WeaponTypeEnum::LaserGun2) {}

    void Deactivate() override;
    bool Fire() override;
    bool CanFire() const override { return IsArmed(); }

private:
    void OnDestroyed() override;
    void OnFrame() override;
    void ApplyOverrides() override;
    void PrimaryContactStart(Vector2 position, float time) override;
    void PrimaryContactEnd(Vector2 position, float time) override;

    RoutineId _shakeCamera = RoutineId::None;
    float _shakeMagnitude = 8;
};

} // namespace Ravelmor
