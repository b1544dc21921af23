#pragma once

#include "Scripts/Bullet/BulletTypeEnum.h"
#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Bullet;
class DifficultySettings;
class HealthBar;
class Planet;
class RavelmorGame;
class RavelmorLevel;

enum class LifeStateEnum
{
    Alive,
    Exploding,
    Dead
};

/// Everything on the play field that has health. Deactivation brings back its authored values and activation inside a
/// level applies the overrides and the difficulty to them, so a pooled instance never compounds either.
class BaseObject : public BehaviourAware
{
public:
    // Both pass the object and the source of the damage, if there was one.
    Event<BaseObject&, BaseObject*> Exploding;
    Event<BaseObject&, BaseObject*> Died;

    virtual void Serialize(Archive& archive);

    LifeStateEnum LifeState() const { return _lifeState; }

    /// Neither exploding nor dead. (`IsAlive` tells whether the engine has destroyed the component.)
    bool IsLiving() const { return _lifeState == LifeStateEnum::Alive; }

    int GlobalId() const { return _globalId; }
    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }

    /// Seconds until it explodes by itself; negative for never.
    float LifeTime() const { return _lifeTime; }
    float ExplodingDuration() const { return _explodingDuration; }
    float ExplodingTime() const { return _explodingTime; }
    float LaserDamageFactor() const { return _laserDamageFactor; }
    float Laser2DamageFactor() const { return _laser2DamageFactor; }
    float DeathWaveDamageFactor() const { return _deathWaveDamageFactor; }

    // The size of the box collider on its own object; 0 without one.
    float Width() const { return _width; }
    float Height() const { return _height; }

    RavelmorGame& Game() const;
    const DifficultySettings& Difficulty() const;

    /// Null unless it is active inside a level.
    RavelmorLevel* Level() const { return _level.Get(); }

    /// Throws `NullReferenceException` outside a level.
    Planet& LevelPlanet() const;

    virtual void OnBulletHit(Bullet& bullet);

    /// Ignored unless it is living. A negative amount heals.
    virtual void ApplyDamage(BaseObject* damageSource, float damage);

protected:
    void OnAwaken() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    virtual void Initialize();
    virtual void Deinitialize();
    virtual void ApplyOverrides() {}
    virtual void AdjustVariables();
    virtual void AdjustHealth();
    virtual void CalculateSize();

    virtual bool ShouldApplyBulletDamage(const Bullet& /*bullet*/) const { return true; }
    virtual void ApplyBulletDamage(Bullet& bullet);
    virtual float GetBulletDamageFactor(BulletTypeEnum bulletType) const;
    virtual void OnAppliedDamage(BaseObject* /*damageSource*/, float /*damage*/) {}
    virtual void SetLifeState(LifeStateEnum newLifeState) { _lifeState = newLifeState; }
    virtual void SetHealth(float health);

    virtual void UpdateLife(float deltaTime);
    virtual void OnLifeTimeElapsed();
    virtual void UpdateExploding(float deltaTime);
    virtual void EnterExploding(BaseObject* damageSource);
    virtual void OnExplodingEntered(BaseObject* /*damageSource*/) {}
    virtual void OnExplodingExited() {}

    /// Once per explosion, in its first frame.
    virtual void StartExplosion() {}
    virtual void EnterDied(BaseObject* damageSource);
    virtual void OnDiedEntered() {}

    virtual void StoreInitialObjectValues();
    virtual void RestoreInitialObjectValues();
    virtual void InitDebugData();

    float _health = 0;
    Ref<RavelmorLevel> _level;

private:
    struct AuthoredValues
    {
        LifeStateEnum lifeState;
        float health;
        float lifeTime;
        float explodingDuration;
        float laserDamageFactor;
        float laser2DamageFactor;
        float deathWaveDamageFactor;
    };

    LifeStateEnum _lifeState = LifeStateEnum::Alive;
    float _maxHealth = 0;
    float _lifeTime = -1;
    float _explodingDuration = 0;
    float _explodingTime = 0;
    float _laserDamageFactor = 1;
    float _laser2DamageFactor = 1;
    float _deathWaveDamageFactor = 1;
    float _width = 0;
    float _height = 0;
    bool _explosionStarted = false;
    int _globalId = 0;
    AuthoredValues _initial{};
    Ref<HealthBar> _healthBar;
    Ref<RavelmorGame> _game;
};

} // namespace Ravelmor
