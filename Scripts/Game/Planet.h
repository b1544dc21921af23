#pragma once

#include "Scripts/Game/BaseObject.h"

#include <vector>

namespace Olvane::Platform
{
class Animator;
class Image;
class LayoutRect;
class Sprite;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Stage;

/// The planet that the player defends. Its object carries a circle collider and an animator with the states "start",
/// "hit", "destroy" and "end".
class Planet final : public BaseObject
{
public:
    std::string OnDestroySound;

    /// One look per stage, repeated when there are more stages.
    std::vector<Ref<Sprite>> PlanetSprites;
    Ref<Image> PlanetImage;

    /// From the sprite's size to the image's.
    float PlanetSizeMultiplier = 2.5F;

    void Serialize(Archive& archive) override;

    float Radius() const { return _radius; }

    /// Gives it the stage's look and its full health.
    void SetPlanet(Stage& stage);
    void OnStageFinished();
    void ApplyDamage(BaseObject* damageSource, float damage) override;

    // For animation events.
    void OnPlanetChangeEvent();
    void OnEmitParticlesEvent() {}
    void OnPlanetDestroyedEvent() {}

protected:
    void OnAwaken() override;
    void AdjustHealth() override;
    void OnAppliedDamage(BaseObject* damageSource, float damage) override;
    void StartExplosion() override;

private:
    float _radius = 0;
    Ref<Animator> _animator;
    Ref<Stage> _stage;
    Ref<LayoutRect> _rect;
};

} // namespace Ravelmor
