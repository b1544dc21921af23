/*
 * Moves a level line up the view at constant speed and hits the aliens that it touches. Waking
 * measures the view and derives the speed from it, and firing puts the line on the bottom edge and
 * starts the sound. After that, a frame first moves the line and then looks for hits at the new
 * height.
 */
#include "Scripts/Bullet/DeathWaveBullet.h"

#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/GUI/Camera/GameCamera.h"
#include "Scripts/Game/Alien/Alien.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Storage/Archive.h"

#include <cmath>

namespace Ravelmor
{

namespace
{

/// How far above the wave the lines from the planet end.
constexpr float PlanetLinesYOffset = 26;
constexpr float PlanetLinesZ = -1;

} // namespace

void DeathWaveBullet::Serialize(Archive& archive)
{
    Bullet::Serialize(archive);
    archive.Field("PresenceTime", PresenceTime);
    archive.Field("Width", Width);
    archive.Field("Sound", Sound);
}

void DeathWaveBullet::OnAwaken()
{
    Bullet::OnAwaken();
    _lineRenderer = Owner().Get<LineRenderer>();
    _lineRenderer->SetWidthMultiplier(Width);
    _viewPortRect = LevelCamera().GetViewRect();
    // A view 20 units high and a `PresenceTime` of 4 give 5 units a second. A time of zero or less
    // would spoil the division, so the view is then crossed in one second.
    _speed = PresenceTime > 0 ? _viewPortRect.height / PresenceTime : _viewPortRect.height;
    MoveTo(Owner().Position().y);
}

void DeathWaveBullet::Deinitialize()
{
    Bullet::Deinitialize();

    // The level may end while the wave is still on its way.
    _sweep.Stop();
}

void DeathWaveBullet::OnFired()
{
    Bullet::OnFired();
    const Vector3 planet{Vector2(PlanetPosition()), PlanetLinesZ};
    // Point 0 stays where the planet is at firing; `MoveTo` shifts only point 1.
    PlanetLineRenderer1->SetPoint(0, planet);
    PlanetLineRenderer2->SetPoint(0, planet);
    DotsObject->SetLocalPosition(Vector3(_viewPortRect.Center().x, DotsObject->LocalPosition().y, 0));
    MoveTo(_viewPortRect.y);
    _sweep.Play(Sound);
}

void DeathWaveBullet::UpdateBulletPosition()
{
    MoveTo(Owner().Position().y + _speed * Time::FrameTime());
}

void DeathWaveBullet::MoveTo(float y)
{
    Vector3 position = Owner().Position();
    position.y = y;
    Owner().SetPosition(position);

    const float left = _viewPortRect.x;
    const float right = _viewPortRect.Right();
    _lineRenderer->SetPoint(0, {right, y, 0});
    _lineRenderer->SetPoint(1, {left, y, 0});
    PlanetLineRenderer1->SetPoint(1, {left, y + PlanetLinesYOffset, PlanetLinesZ});
    PlanetLineRenderer2->SetPoint(1, {right, y + PlanetLinesYOffset, PlanetLinesZ});
}

// Runs frame after frame only if `FindHitsOnlyOnSpawn` is stored as false, since the default
// allows a single search.
void DeathWaveBullet::FindBulletHits()
{
    Bullet::FindBulletHits();
    // With the line at 10 and a radius of 2, alien centres from 8 to 12 count as touched.
    const float y = Owner().Position().y;
    // Nothing spawns during a hit: splitters and bosses answer in their own frame hooks.
    for (const Ref<Alien>& alien : _level->Aliens())
        if (std::abs(alien->Owner().Position().y - y) <= alien->Radius && !HasHit(*alien) && CanHit(*alien))
            Hit(*alien);
    // Comes after the walk, so the level's handler does not run while its alien list is being
    // iterated.
    ReportKills();
}

bool DeathWaveBullet::ShouldBeAutoDestroyed() const
{
    return Owner().Position().y > _viewPortRect.Top();
}

} // namespace Ravelmor
