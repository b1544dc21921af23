#pragma once

#include "Scripts/Game/Alien/AlienBoss.h"

namespace Olvane::Platform
{
class Image;
class LineRenderer;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The third boss, which drains the planet with a beam until a hit interrupts it.
class AlienBoss03 : public AlienBoss
{
public:
    Ref<LineRenderer> AttackBeamLineRenderer;
    Ref<Image> AttackBeamFlashImage;

    void StartAttack() { ActivateBeamEffect(true); }
    void StopAttack() { ActivateBeamEffect(false); }
    void OnBulletHit(Bullet& bullet) override;

protected:
    void OnFrame() override;
    void Initialize() override;

private:
    void ActivateBeamEffect(bool on);
    void UpdateBeam();

    Vector3 _attackBeamOffset;
    LoopSound _beamSound;
};

} // namespace Ravelmor
