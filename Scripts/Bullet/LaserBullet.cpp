/*
 * Casts a ray along the laser and lets shields and invulnerable parts protect what lies behind
 * them. The tag of each struck object picks a handler; those for shields and invulnerable parts
 * write to a `Cover` that the alien and arm handlers read. Cover counts only for hits later in the
 * list, so the order of the hits decides who is hurt.
 */
#include "Scripts/Bullet/LaserBullet.h"

#include "Scripts/GUI/Camera/GameCamera.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Alien/Arm.h"
#include "Scripts/Game/Alien/InvulnerablePart.h"
#include "Scripts/Game/HitZones.h"
#include "Scripts/Game/Shield/Shield.h"
#include "platform/Graphics/DebugDraw.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "platform/Physics/Physics.h"

#include <algorithm>
#include <set>

namespace Ravelmor
{

/// The aliens that something nearer to the ray's origin has covered for the rest of one cast.
struct LaserBullet::Cover
{
    /// Both the body and the arms are safe.
    std::set<const Alien*> byShield;

    /// Only the arms are safe.
    std::set<const Alien*> byInvulnerablePart;
};

bool LaserBullet::ShouldBeAutoDestroyed() const
{
    // The beam's particles set the bullet's lifetime, those of child systems included.
    return !BeamParticles->IsAlive(Reach::WithChildren);
}

void LaserBullet::FindBulletHits()
{
    Bullet::FindBulletHits();
    DebugDraw::Line(_startPoint, _endPoint, Rgb(0xFF0000));

    // Starts empty for each cast, so no protection carries over from an earlier one.
    Cover cover;
    for (const RayHit& hit : CastRay())
    {
        const SceneObject& object = hit.collider->Owner();
        if (object.Tag() == HitTags::Alien)
            HitAlien(object, cover);
        else if (object.Tag() == HitTags::Shield)
            HitShield(object, cover);
        else if (object.Tag() == HitTags::Invulnerable)
            HitInvulnerablePart(object, cover);
        else if (object.Tag() == HitTags::Arm)
            HitArm(object, cover);
    }
    ReportKills();
}

std::vector<RayHit> LaserBullet::CastRay() const
{
    const Vector3 direction = GetLaserDirection();
    // Hit distances count from this origin, which lies `RayLeadIn` behind the start point. A zero
    // direction leaves it at the start point.
    const Vector3 origin = _startPoint - NormalizedOrZero(direction) * RayLeadIn;
    std::vector<RayHit> hits = Physics::RayCastAll(origin, direction, RayLength,
                                                   {HitLayers::Alien, HitLayers::Shield, HitLayers::Invulnerable});

    // The ray may begin inside a hull and its shield at once, which makes neither the nearer. The shield still counts.
    std::stable_partition(hits.begin(), hits.end(), [](const RayHit& hit) {
        // Alien at 0, shield at 0 and arm at 3 come out as shield, alien, arm; the stable
        // partition keeps the remaining order.
        return hit.distance == 0 && hit.collider->Owner().Tag() == HitTags::Shield;
    });
    return hits;
}

void LaserBullet::HitAlien(const SceneObject& object, const Cover& cover)
{
    auto* alien = object.Find<Alien>();
    if (alien != nullptr && CanHit(*alien) && !cover.byShield.contains(alien))
        Hit(*alien);
}

void LaserBullet::HitShield(const SceneObject& object, Cover& cover)
{
    auto* shield = object.Find<Shield>();
    Alien* alien = shield != nullptr ? shield->Alien.Get() : nullptr;
    // A shield whose alien is already covered by another shield takes no damage.
    if (alien == nullptr || !alien->IsLiving() || !CanHit(*shield) || cover.byShield.contains(alien))
        return;

    shield->OnBulletHit(*this);
    const bool isBroken = !shield->IsLiving();
    // Even a shield that this shot breaks covers its alien, unless it lets the bullet pass when
    // destroyed.
    if (!isBroken || !shield->PassThroughBulletWhenDestroyed)
        cover.byShield.insert(alien);
    // This hit ignores the cover added above. The living test is repeated because the shield's own
    // handling of the hit comes in between.
    if (isBroken && shield->DestroyAlienWhenDestroyed && alien->IsLiving())
        Hit(*alien);
}

void LaserBullet::HitInvulnerablePart(const SceneObject& object, Cover& cover) const
{
    const auto* part = object.FindInParents<InvulnerablePart>();
    const Alien* alien = part != nullptr ? part->Alien() : nullptr;
    if (alien != nullptr && alien->IsLiving() && LevelCamera().IsInFireZone(object.Position(), 0, 0))
        cover.byInvulnerablePart.insert(alien);
}

void LaserBullet::HitArm(const SceneObject& object, const Cover& cover)
{
    auto* arm = object.Find<Arm>();
    const Alien* alien = arm != nullptr ? arm->Alien() : nullptr;
    // The arm takes the hit directly instead of through `Hit`, so it enters neither the list of
    // hit aliens nor the kill report.
    if (alien != nullptr && CanHit(*arm) && !cover.byShield.contains(alien) &&
        !cover.byInvulnerablePart.contains(alien))
        arm->OnBulletHit(*this);
}

} // namespace Ravelmor
