/*
 * Carries an alien through a life that can be repeated, as its object goes back to a pool.
 * `Initialize` draws the speed and clears the marks of the last life, `OnSpawned` starts the
 * zoom-in, and `Deinitialize` drops tweens, effects, wave and target. An attack shrinks the alien
 * into its target, deals the damage and goes on to the explosion. Values that a life changes are
 * stored once and put back for the next, so a new field of that kind needs a place in both
 * methods.
 */
#include "Scripts/Game/Alien/Alien.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/Bullet/Bullet.h"
#include "Scripts/GUI/Camera/GameCamera.h"
#include "Scripts/Game/Alien/AI/BaseAlienFSM.h"
#include "Scripts/Game/DifficultySettings.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/Shield/Shield.h"
#include "Scripts/Game/Wave.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "Scripts/Utility/Helpers.h"
#include "Scripts/Weapon/ShockWave.h"
#include "platform/Animation/Animator.h"
#include "platform/Scene/Destroy.h"
#include "platform/Storage/Archive.h"

#include <algorithm>

namespace Ravelmor
{

namespace
{

constexpr float ZoomInDuration = 1;

/// Crosses any screen within a frame, yet keeps positions finite whatever an override asks for.
constexpr float SpeedLimit = 1e6F;

} // namespace

void Alien::Serialize(Archive& archive)
{
    BaseObject::Serialize(archive);
    archive.Field("AlienClass", _alienClass);
    archive.Field("AlienType", _alienType);
    archive.Field("Speed", _speed);
    archive.Field("SpeedDelta", SpeedDelta);
    archive.Field("Damage", _damage);
    archive.Field("AttackRange", _attackRange);
    archive.Field("Radius", Radius);
    archive.Field("OnDestroySound", OnDestroySound);
    archive.Field("IsOnDestroySoundGroup", IsOnDestroySoundGroup);
}

void Alien::OnAwaken()
{
    BaseObject::OnAwaken();
    _animator = Owner().Find<Animator>();
    _stateMachine = Owner().FindInChildren<BaseAlienFSM>();
    _effectsRoot = Owner().CreateChild("effects");
    // Inactive shields are included, so that one switched off at this moment still belongs to the
    // alien.
    if (Shields.empty())
        std::ranges::copy(Owner().FindAllInChildren<Shield>(Search::IncludeInactive), std::back_inserter(Shields));
}

void Alien::OnFrame()
{
    BaseObject::OnFrame();
    UpdateEffects(Time::FrameTime());
}

void Alien::Initialize()
{
    BaseObject::Initialize();
    DrawSpeed();
    _isAttackingTarget = false;
    _playBigExplosionEffects = false;
    DestroyedByBulletType.reset();
}

void Alien::DrawSpeed()
{
    // A speed of 10 with a delta of 2 and a multiplier of 1.5 draws from 8 to 12 and ends up
    // between 12 and 18. The result overwrites `_speed`, so without the restored initial value the
    // draws would pile up from life to life.
    if (SpeedDelta != 0)
        _speed = Random().Range(_speed - SpeedDelta, _speed + SpeedDelta) * Difficulty().AlienSpeedMultiplier;
    _speed = std::clamp(_speed, -SpeedLimit, SpeedLimit);
}

void Alien::Deinitialize()
{
    BaseObject::Deinitialize();
    // The reference is emptied as well, so that `Retreat` creates a new marker in the next life.
    Destroy(std::exchange(_retreatPoint, nullptr).Get());
    // An attack tween left running would call `OnAttackCompleted` on an alien that has already
    // been taken out of play.
    _attackTween.Remove();
    _zoomInScaleTween.Remove();
    _zoomInPositionTween.Remove();
    ForgetSpawn();
    // A leftover slowdown would make the next life start slow.
    _appliedEffects.clear();
    for (SceneObject* effect : _effectsRoot->Children())
        Destroy(effect);
}

void Alien::ForgetSpawn()
{
    _target = nullptr;
    SetWave(nullptr);
}

const AlienOverrides* Alien::FindOverrides() const
{
    return Game().Overrides->GetAlienOverrides(_templateKey);
}

void Alien::ApplyOverrides()
{
    const AlienOverrides* overrides = FindOverrides();
    if (overrides == nullptr)
        return;
    _health = overrides->Health.value_or(_health);
    _speed = overrides->Speed.value_or(_speed);
    // Reached only when there is a record for this alien; each state machine then picks out the
    // fields of its own record type.
    _stateMachine->ApplyOverrides();
}

void Alien::StoreInitialObjectValues()
{
    BaseObject::StoreInitialObjectValues();
    _initialSpeed = _speed;
    _initialDamage = _damage;
    _initialAttackRange = _attackRange;
    _initialScale = Owner().LocalScale();
}

void Alien::RestoreInitialObjectValues()
{
    BaseObject::RestoreInitialObjectValues();
    _speed = _initialSpeed;
    _damage = _initialDamage;
    _attackRange = _initialAttackRange;
    // The attack shrinks the object to 0 and the zoom-in takes the present scale as its goal, so a
    // reused alien would otherwise stay at 0.
    Owner().SetLocalScale(_initialScale);
}

void Alien::SetWave(Ravelmor::Wave* wave)
{
    // Setting the same wave again must not make the alien leave and rejoin it.
    if (wave == _wave.Get())
        return;
    if (_wave)
        _wave->RemoveAlien(*this);
    // Changed between the two calls, so that the old wave is still the alien's `Wave()` while it
    // is being left, and the new one already is while it is being joined.
    _wave = wave;
    if (_wave)
        _wave->AddAlien(*this);
}

void Alien::OnSpawned()
{
    if (OnSpawnEffectObject)
        OnSpawnEffectObject->Instantiate({.parent = &Owner(), .position = Owner().Position(), .rotation = 0});
    ZoomIn();
}

void Alien::ZoomIn()
{
    // Read before the scale is set to 0, as it is the size to grow back to.
    const Vector3 fullScale = Owner().LocalScale();
    Owner().SetLocalScale(Vector3(0));
    _zoomInScaleTween = ValueAnimation::Scale(Owner(), fullScale, ZoomInDuration, Easing::CubicOut);
    // With no position tween, the state machine is told at once, while the alien is still growing.
    if (!_zoomInPositionTween)
        _stateMachine->OnZoomInFinished();
}

bool Alien::IsInAttackRange()
{
    // Without a target, `TargetDistance` keeps its last measured value.
    if (!_target)
        return false;
    TargetDistance = PlanarDistance(Owner().Position(), _target->Owner().Position());
    return TargetDistance < _attackRange;
}

void Alien::Attack()
{
    // The flag is set only when there is a target, so a call without one does not use up the
    // life's single attack.
    if (!_target || std::exchange(_isAttackingTarget, true))
        return;
    // A planet radius of 60 at speed 20 takes 3 seconds. The speed is read once, so a slowdown
    // that begins or ends later does not change the time.
    const float timeToSinkIn = LevelPlanet().Radius() / Speed();
    _attackTween =
        ValueAnimation::Scale(Owner(), Vector3(0), timeToSinkIn, Easing::Linear, [this] { OnAttackCompleted(); });
}

void Alien::OnAttackCompleted()
{
    // The target may have been cleared while the alien was sinking in; it explodes all the same.
    if (_target)
        _target->ApplyDamage(this, _damage);
    EnterExploding(nullptr);
}

void Alien::Retreat(Vector2 position)
{
    // Later calls in the same life move the existing marker, so anything already flying to it
    // follows.
    if (!_retreatPoint)
        _retreatPoint = SceneObject::Create("retreatPoint");
    _retreatPoint->SetPosition({position, 0});
}

int Alien::AllowedSpawnCount(int wanted) const
{
    // Only the aliens present beforehand are compared with the limit: with 999 in the level, a
    // full batch of 1000 still passes. A negative wish becomes 0.
    const bool isCrowded = std::ssize(_level->Aliens()) >= MaxSpawnedAtOnce;
    return isCrowded ? 0 : std::clamp(wanted, 0, MaxSpawnedAtOnce);
}

bool Alien::IsOnScreen() const
{
    GameCamera* camera = Game().GameCamera();
    return camera != nullptr && camera->IsOnScreen(Owner().Position());
}

void Alien::PlayAnimation(std::string_view name)
{
    _animator->Play(name);
}

bool Alien::HasEffect(EffectTypeEnum type) const
{
    return std::ranges::find(_appliedEffects, type, &AppliedEffect::type) != _appliedEffects.end();
}

void Alien::ApplyEffect(EffectTypeEnum type, float seconds)
{
    if (type != EffectTypeEnum::Slowdown || HasEffect(type))
        return;
    _appliedEffects.push_back({type, seconds});
    Sounds::PlayEffectFromGroup("electric");
    Game().Weapons->ShockWave->ShockEffectTemplate->Instantiate({.parent = _effectsRoot.Get()});
}

void Alien::UpdateEffects(float deltaTime)
{
    for (AppliedEffect& effect : _appliedEffects)
        effect.secondsLeft -= deltaTime;
    // Removing the entry is what restores the speed, since `Speed` looks for the effect at each
    // call.
    std::erase_if(_appliedEffects, [](const AppliedEffect& effect) { return effect.secondsLeft <= 0; });
}

void Alien::OnBulletHit(Bullet& bullet)
{
    BaseObject::OnBulletHit(bullet);
    // Once the alien is dead, a late bullet no longer replaces the type recorded before.
    if (LifeState() != LifeStateEnum::Dead)
        DestroyedByBulletType = bullet.BulletType();
}

void Alien::ApplyDamage(BaseObject* damageSource, float damage)
{
    PlayAnimation("hit");
    BaseObject::ApplyDamage(damageSource, damage);
}

void Alien::StartExplosion()
{
    if (IsOnDestroySoundGroup)
        Sounds::PlayEffectFromGroup(OnDestroySound);
    else
        Sounds::PlayEffect(OnDestroySound);

    // Beside the alien rather than under it, so that it outlasts the return to the pool.
    if (const Template* effect = PickExplosionEffect())
        effect->Instantiate({.parent = Owner().Parent(), .position = Owner().Position(), .rotation = 0});
}

Template* Alien::PickExplosionEffect() const
{
    // Without a big effect assigned, a big explosion falls back to one of the ordinary effects.
    if (_playBigExplosionEffects && OnDestroyBigEffectObject)
        return OnDestroyBigEffectObject.Get();
    return Helpers::PickRandomObject(OnDestroyEffectObjects);
}

void Alien::OnDiedEntered()
{
    // The wave is left first, so `Wave()` is already null when the level hears of the death.
    SetWave(nullptr);
    if (_level)
        _level->OnAlienDied(*this);
}

} // namespace Ravelmor
