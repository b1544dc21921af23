/*
 * Gives the planet a fresh life and look for each stage and turns its life events into animator
 * states. `SetPlanet` stores the stage, restarts the object's life, then picks the sprite from the
 * stage's id. The component references are looked up once, in `OnAwaken`, so that must have run
 * first.
 */
#include "Scripts/Game/Planet.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/Game/DifficultySettings.h"
#include "Scripts/Game/Stage.h"
#include "platform/Animation/Animator.h"
#include "platform/Graphics/Sprite.h"
#include "platform/Physics/CircleCollider.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor
{

void Planet::Serialize(Archive& archive)
{
    BaseObject::Serialize(archive);
    archive.Field("OnDestroySound", OnDestroySound);
    archive.Field("PlanetSizeMultiplier", PlanetSizeMultiplier);
    archive.Field("PlanetSprites", PlanetSprites);
}

void Planet::OnAwaken()
{
    BaseObject::OnAwaken();
    _animator = Owner().Get<Animator>();
    _radius = Owner().Get<CircleCollider>().Radius();
    // The rect belongs to the image's object, not the planet's, so `PlanetImage` must be set by
    // now.
    _rect = PlanetImage->Owner().Get<LayoutRect>();
}

void Planet::SetPlanet(Stage& stage)
{
    // Stored first, because `OnPlanetChangeEvent` does nothing without a stage.
    _stage = stage;
    Deinitialize();
    Initialize();
    OnPlanetChangeEvent();
    _animator->Play("start");
}

void Planet::OnPlanetChangeEvent()
{
    if (!_stage)
        return;
    if (PlanetSprites.empty())
        throw ArgumentException("The planet needs at least one sprite.", "PlanetSprites");
    // Ids count from 1, so with three sprites stage 3 takes index 2 and stage 4 wraps to index 0.
    const Ref<Sprite> sprite = PlanetSprites[static_cast<std::size_t>(_stage->Id() - 1) % PlanetSprites.size()];
    _rect->SetSizeDelta(sprite->Size() * PlanetSizeMultiplier);
    PlanetImage->SetSprite(sprite);
}

void Planet::OnStageFinished()
{
    _animator->Play("end");
}

void Planet::AdjustHealth()
{
    // Multiplies the current value in place, so a second call in the same life would scale it
    // twice. The base class then works on the scaled health.
    _health *= Difficulty().PlanetHealthMultiplier;
    BaseObject::AdjustHealth();
}

void Planet::ApplyDamage(BaseObject* damageSource, float damage)
{
    if (!Game().NoDamage())
        BaseObject::ApplyDamage(damageSource, damage);
}

void Planet::OnAppliedDamage(BaseObject* /*damageSource*/, float /*damage*/)
{
    _animator->Play("hit");
}

void Planet::StartExplosion()
{
    _animator->Play("destroy");
    Sounds::PlayEffect(OnDestroySound);
}

} // namespace Ravelmor
