/*
 * Keeps a beam stretched from the boss to the planet and switches its flash, line and sound
 * together. The line's points are refreshed each frame inside a level, whether or not the beam is
 * on.
 */
#include "Scripts/Game/Alien/AlienBoss03.h"

#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Game/Alien/AI/BaseAlienFSM.h"
#include "Scripts/Game/Planet.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/UI/Image.h"

#include <algorithm>

namespace Ravelmor
{

void AlienBoss03::Initialize()
{
    AlienBoss::Initialize();
    _attackBeamOffset = {0, -50, 0};
    // A pooled boss may have been put back in mid-attack.
    ActivateBeamEffect(false);
}

void AlienBoss03::OnFrame()
{
    AlienBoss::OnFrame();
    // Outside a level there is no planet to aim at, and LevelPlanet would throw.
    if (_level)
        UpdateBeam();
}

void AlienBoss03::OnBulletHit(Bullet& bullet)
{
    AlienBoss::OnBulletHit(bullet);
    _stateMachine->OnBulletHit(bullet);
}

void AlienBoss03::ActivateBeamEffect(bool on)
{
    AttackBeamFlashImage->SetSwitchedOn(on);
    AttackBeamLineRenderer->SetSwitchedOn(on);
    if (on)
        _beamSound.Play("bossAttackPlanet");
    else
        _beamSound.Stop();
}

void AlienBoss03::UpdateBeam()
{
    const Vector3 start = Owner().Position() + _attackBeamOffset;
    const Vector3 end = LevelPlanet().Owner().Position();
    const int pointCount = AttackBeamLineRenderer->PointCount();
    // With 5 points and a planet 400 units away, the points lie 100 apart and the last one is on
    // the planet. The lower bound of 1 avoids dividing by zero for a single point.
    const Vector3 step = (end - start) / static_cast<float>(std::max(pointCount - 1, 1));
    for (int index = 0; index < pointCount; ++index)
        AttackBeamLineRenderer->SetPoint(index, start + step * static_cast<float>(index));
}

} // namespace Ravelmor
