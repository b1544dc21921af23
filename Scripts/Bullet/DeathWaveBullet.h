#pragma once

#include "Scripts/Bullet/Bullet.h"
#include "Scripts/SceneObjects/IAutoDestroyable.h"
#include "Scripts/Utility/LoopSound.h"

namespace Olvane::Platform
{
class LineRenderer;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// A line across the view that rises from its bottom edge and hits each alien that it crosses once, shields or not. The
/// line is the renderer on its own object.
class DeathWaveBullet final : public Bullet, public IAutoDestroyable
{
public:
    /// Seconds that it takes to cross the view.
    float PresenceTime = 0;

    /// Multiplies the line's width.
    float Width = 1;

    // From the planet to the line's left end and to its right end.
    Ref<LineRenderer> PlanetLineRenderer1;
    Ref<LineRenderer> PlanetLineRenderer2;
    Ref<SceneObject> DotsObject;

    /// Loops while it rises.
    std::string Sound;

    DeathWaveBullet() : Bullet(BulletClassEnum::DeathWave, BulletTypeEnum::DeathWave) {}

    void Serialize(Archive& archive) override;
    void OnFired() override;
    bool ShouldBeAutoDestroyed() const override;
    void OnAutoDestroy() override { _sweep.Stop(); }

private:
    void OnAwaken() override;
    void Deinitialize() override;
    void UpdateBulletPosition() override;
    void FindBulletHits() override;

    void MoveTo(float y);

    Ref<LineRenderer> _lineRenderer;
    Rect _viewPortRect;
    float _speed = 0;
    LoopSound _sweep;
};

} // namespace Ravelmor
