/*
 * Grows a disc around the planet until it has passed the view's corner. Firing centres it, works
 * out that limit and resets the radius. Each position update widens it by the frame's share of
 * Speed, and the hit search then slows the aliens whose distance from the centre is within the
 * radius.
 */
#include "Scripts/Bullet/ShockWaveBullet.h"

#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/GUI/Camera/GameCamera.h"
#include "Scripts/Game/Alien/Alien.h"
#include "platform/Core/Time.h"
#include "platform/Physics/CircleCollider.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor
{

void ShockWaveBullet::Serialize(Archive& archive)
{
    Bullet::Serialize(archive);
    archive.Field("PresenceTime", PresenceTime);
    archive.Field("Speed", Speed);
    archive.Field("SlowdownFactor", SlowdownFactor);
    archive.Field("SlowdownTime", SlowdownTime);
    archive.Field("RadiusBorder", RadiusBorder);
}

void ShockWaveBullet::OnAwaken()
{
    Bullet::OnAwaken();
    _viewPortRect = LevelCamera().GetViewRect();
}

void ShockWaveBullet::OnFired()
{
    Bullet::OnFired();
    const Vector3 planet = PlanetPosition();
    // With the planet at (0, 0, 0) and the corner at (3, 4), the limit is 5; the default border of
    // 50 lets the ring go once its radius passes 55.
    _maxRadius = glm::distance(planet, Vector3(_viewPortRect.Right(), _viewPortRect.Top(), 0));
    Owner().SetPosition({planet.x, planet.y, -1});
    SetRadius(0);
    Sounds::PlayEffect("shockWave");
}

void ShockWaveBullet::UpdateBulletPosition()
{
    SetRadius(_radius + Speed * Time::FrameTime());
}

void ShockWaveBullet::SetRadius(float radius)
{
    // Collider, image and stored radius change together here. The image takes the diameter, so
    // radius 3 gives a size of 6 by 6.
    _radius = radius;
    RingCollider->SetRadius(radius);
    ImageTransform->SetSizeDelta(Vector2(2 * radius));
}

void ShockWaveBullet::FindBulletHits()
{
    Bullet::FindBulletHits();
    const Vector3 center = Owner().Position();
    for (const Ref<Alien>& alien : _level->Aliens())
    {
        // Tests the whole disc, not just its edge, so an alien that moves in behind the edge is
        // slowed too.
        const bool isReached = glm::distance(alien->Owner().Position(), center) <= _radius;
        if (!isReached || alien->AlienClass() == AlienClassEnum::Boss || HasHit(*alien) || !CanHit(*alien))
            continue;
        alien->ApplyEffect(Alien::EffectTypeEnum::Slowdown, SlowdownTime);
        _hitAliens.push_back(alien);
    }
}

} // namespace Ravelmor
