#pragma once

#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Game/BaseObject.h"
#include "Scripts/HookOrder.h"
#include "platform/Animation/ValueAnimation.h"
#include "platform/Scene/Template.h"

#include <vector>

namespace Olvane::Platform
{
class Animator;
} // namespace Olvane::Platform

namespace Ravelmor
{

class BaseAlienFSM;
class Shield;
class Wave;
struct AlienOverrides;

enum class AlienClassEnum
{
    Basic,
    SpecialMovement,
    Shielded,
    Boss,
    Exploder
};

/// The body of an enemy: its speed, its attack, its arrival and its end. Where it flies and when it attacks is up to
/// the state machine below it. Its object carries an animator with the state "hit".
class Alien : public BaseObject
{
public:
    enum class EffectTypeEnum
    {
        Slowdown
    };

    /// The most aliens that one split or one batch brings, whatever an override asks for.
    static constexpr int MaxSpawnedAtOnce = 1000;

    /// Half the width of the speed's random spread. With 0, the difficulty leaves the speed alone too.
    float SpeedDelta = 0;

    /// Its size for the death wave and for the circle that split children fly to.
    float Radius = 10;

    /// Left empty, every shield below it.
    std::vector<Ref<Shield>> Shields;

    /// One of these is picked at random.
    std::vector<Ref<Template>> OnDestroyEffectObjects;
    Ref<Template> OnDestroyBigEffectObject;
    Ref<Template> OnSpawnEffectObject;
    std::string OnDestroySound;
    bool IsOnDestroySoundGroup = false;

    /// As measured by the last `IsInAttackRange`.
    float TargetDistance = 0;

    /// The last bullet that hit it in this life, whether or not that did any damage.
    std::optional<BulletTypeEnum> DestroyedByBulletType;

    void Serialize(Archive& archive) override;
    int ExecutionOrder() const final { return HookOrder::Alien; }

    AlienClassEnum AlienClass() const { return _alienClass; }
    AlienTypeEnum AlienType() const { return _alienType; }
    float Damage() const { return _damage; }
    float AttackRange() const { return _attackRange; }

    /// Units per second, less while it is slowed down.
    float Speed() const { return HasEffect(EffectTypeEnum::Slowdown) ? _speed * SlowDownMultiplier : _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// The key of the pool that it came from.
    const std::string& TemplateKey() const { return _templateKey; }
    void SetTemplateKey(std::string key) { _templateKey = std::move(key); }

    /// The record for its Template key, or null.
    const AlienOverrides* FindOverrides() const;

    BaseObject* Target() const { return _target.Get(); }
    void SetTarget(BaseObject* target) { _target = target; }

    Ravelmor::Wave* Wave() const { return _wave.Get(); }

    /// Leaves the present wave and joins the new one.
    void SetWave(Ravelmor::Wave* wave);

    bool PlayBigExplosionEffects() const { return _playBigExplosionEffects; }
    void SetPlayBigExplosionEffects(bool big) { _playBigExplosionEffects = big; }

    /// Where a split child flies while it zooms in.
    Vector3 ZoomInPosition() const { return _zoomInPosition; }
    void SetZoomInPosition(Vector3 position) { _zoomInPosition = position; }

    /// The marker that `Retreat` has placed in this life, or null.
    SceneObject* RetreatPoint() const { return _retreatPoint.Get(); }
    void Retreat(Vector2 position);

    /// How many aliens it may bring forth when it wants this many: none while the level is crowded, or wild overrides
    /// could add a full batch every frame without end.
    int AllowedSpawnCount(int wanted) const;

    bool IsOnScreen() const;
    void PlayAnimation(std::string_view name);

    /// An effect that is already active is neither stacked nor extended.
    void ApplyEffect(EffectTypeEnum type, float seconds);

    void OnBulletHit(Bullet& bullet) override;
    void ApplyDamage(BaseObject* damageSource, float damage) override;

    virtual bool IsInAttackRange();

    /// Sinks into the target, damages it and explodes. Only the first call of a life counts.
    virtual void Attack();

    /// Called once it has been activated.
    virtual void OnSpawned();

    /// Drops what it was given between being spawned and being activated: its wave, its target and any split mark.
    /// Deactivation does this too, but an alien may go back to the pool without ever having been active.
    virtual void ForgetSpawn();

protected:
    void OnAwaken() override;
    void OnFrame() override;
    void Initialize() override;
    void Deinitialize() override;
    void ApplyOverrides() override;
    void StartExplosion() override;
    void OnDiedEntered() override;
    void StoreInitialObjectValues() override;
    void RestoreInitialObjectValues() override;

    virtual void ZoomIn();

    Ref<BaseAlienFSM> _stateMachine;

    /// While there is one, it is up to its completion to tell the state machine that the zoom-in is over.
    ValueAnimation _zoomInPositionTween;

private:
    static constexpr float SlowDownMultiplier = 0.25F;

    struct AppliedEffect
    {
        EffectTypeEnum type;
        float secondsLeft;
    };

    bool HasEffect(EffectTypeEnum type) const;
    void UpdateEffects(float deltaTime);
    void DrawSpeed();
    void OnAttackCompleted();
    Template* PickExplosionEffect() const;

    AlienClassEnum _alienClass = AlienClassEnum::Basic;
    AlienTypeEnum _alienType = AlienTypeEnum::Basic;
    float _speed = 0;
    float _damage = 0;
    float _attackRange = 0;
    bool _isAttackingTarget = false;
    bool _playBigExplosionEffects = false;
    Ref<BaseObject> _target;
    std::vector<AppliedEffect> _appliedEffects;

    float _initialSpeed = 0;
    float _initialDamage = 0;
    float _initialAttackRange = 0;
    Vector3 _initialScale;

    std::string _templateKey;
    Vector3 _zoomInPosition;
    Ref<Ravelmor::Wave> _wave;
    Ref<SceneObject> _retreatPoint;
    Ref<SceneObject> _effectsRoot;
    Ref<Animator> _animator;
    ValueAnimation _attackTween;
    ValueAnimation _zoomInScaleTween;
};

} // namespace Ravelmor
