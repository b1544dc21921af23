#pragma once

#include "Scripts/Bullet/Bullet.h"
#include "Scripts/SceneObjects/IAutoDestroyable.h"

namespace Olvane::Platform
{
class ParticleSystem;
struct RayHit;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// A beam along the line through two points, reaching far beyond both. It goes through every alien on its way; a shield
/// stops it only for that shield's own alien. It lasts as long as its particles.
class LaserBullet : public Bullet, public IAutoDestroyable
{
public:
    // The ray begins this far behind the start point, and is this long.
    static constexpr float RayLeadIn = 500;
    static constexpr float RayLength = 2000;

    Ref<ParticleSystem> BeamParticles;

    LaserBullet() : LaserBullet(BulletTypeEnum::Laser) {}

    Vector3 StartPoint() const { return _startPoint; }
    void SetStartPoint(Vector3 point) { _startPoint = point; }
    Vector3 EndPoint() const { return _endPoint; }
    void SetEndPoint(Vector3 point) { _endPoint = point; }
    Vector3 GetLaserDirection() const { return _endPoint - _startPoint; }

    bool ShouldBeAutoDestroyed() const override;

protected:
    explicit LaserBullet(BulletTypeEnum bulletType) : Bullet(BulletClassEnum::Laser, bulletType) {}

    void FindBulletHits() override;

private:
    struct Cover;

    /// What lies on the beam, nearest first.
    std::vector<RayHit> CastRay() const;

    void HitAlien(const SceneObject& object, const Cover& cover);
    void HitShield(const SceneObject& object, Cover& cover);
    void HitInvulnerablePart(const SceneObject& object, Cover& cover) const;
    void HitArm(const SceneObject& object, const Cover& cover);

    Vector3 _startPoint;
    Vector3 _endPoint;
};

} // namespace Ravelmor
