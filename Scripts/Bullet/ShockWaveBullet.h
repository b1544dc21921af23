#pragma once

#include "Scripts/Bullet/Bullet.h"
#include "Scripts/SceneObjects/IAutoDestroyable.h"

namespace Olvane::Platform
{
class CircleCollider;
class LayoutRect;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// A ring that grows from the planet and slows each alien that it reaches, except for bosses.
class ShockWaveBullet final : public Bullet, public IAutoDestroyable
{
public:
    float PresenceTime = 0;

    /// The radius's growth per second.
    float Speed = 2;
    float SlowdownFactor = 0.25F;
    float SlowdownTime = 3;

    /// How far beyond the view's corner it grows before it goes.
    float RadiusBorder = 50;
    Ref<CircleCollider> RingCollider;
    Ref<LayoutRect> ImageTransform;

    ShockWaveBullet() : Bullet(BulletClassEnum::ShockWave, BulletTypeEnum::ShockWave) {}

    void Serialize(Archive& archive) override;
    void OnFired() override;
    bool ShouldBeAutoDestroyed() const override { return _radius > _maxRadius + RadiusBorder; }

private:
    void OnAwaken() override;
    void UpdateBulletPosition() override;
    void FindBulletHits() override;

    void SetRadius(float radius);

    Rect _viewPortRect;
    float _radius = 0;
    float _maxRadius = 0;
};

} // namespace Ravelmor
