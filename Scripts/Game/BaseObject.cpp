/*
 * Runs the life of an object from Alive through Exploding to Dead. Awakening records the authored
 * values; activation in a level applies overrides and then adjusts health, and deactivation
 * restores the record. Bullet hits become damage through a factor for each bullet type, and either
 * lost health or an elapsed lifetime starts the explosion. The frame update then times that
 * explosion and ends it in death. Subclasses hook in through the virtual steps, while Exploding
 * and Died inform outsiders.
 */
#include "Scripts/Game/BaseObject.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Bullet/Bullet.h"
#include "Scripts/GUI/HealthBar.h"
#include "Scripts/Game/DifficultySettings.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Planet.h"
#include "framework/Extensions/ModulesExtensions.h"
#include "platform/Core/Time.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Storage/Archive.h"

#include <algorithm>
#include <limits>

namespace Ravelmor
{

namespace
{

/// Numbers the objects of one engine.
struct GlobalIdCounter
{
    int next = 0;
};

} // namespace

void BaseObject::Serialize(Archive& archive)
{
    archive.Field("LifeState", _lifeState);
    archive.Field("Health", _health);
    archive.Field("MaxHealth", _maxHealth);
    archive.Field("LifeTime", _lifeTime);
    archive.Field("ExplodingDuration", _explodingDuration);
    archive.Field("LaserDamageFactor", _laserDamageFactor);
    archive.Field("Laser2DamageFactor", _laser2DamageFactor);
    archive.Field("DeathWaveDamageFactor", _deathWaveDamageFactor);
}

RavelmorGame& BaseObject::Game() const
{
    return *_game;
}

Planet& BaseObject::LevelPlanet() const
{
    return *Ref<Planet>(_level->Planet());
}

const DifficultySettings& BaseObject::Difficulty() const
{
    return *_game->GameSettings->DifficultySettings;
}

void BaseObject::OnAwaken()
{
    BehaviourAware::OnAwaken();
    InitDebugData();
    _game = ModulesExtensions::GetGame<RavelmorGame>();
    _healthBar = Owner().FindInChildren<HealthBar>();
    StoreInitialObjectValues();
    CalculateSize();
}

void BaseObject::OnEnabled()
{
    BehaviourAware::OnEnabled();
    // An object enabled outside a level skips the set-up and keeps its authored values.
    if (_game && _game->RavelmorLevel() != nullptr)
        Initialize();
}

void BaseObject::OnDisabled()
{
    BehaviourAware::OnDisabled();
    Deinitialize();
}

void BaseObject::OnFrame()
{
    if (_lifeState == LifeStateEnum::Alive)
        UpdateLife(Time::FrameTime());
    else if (_lifeState == LifeStateEnum::Exploding)
        UpdateExploding(Time::FrameTime());
}

void BaseObject::Initialize()
{
    _level = _game->RavelmorLevel();
    _explodingTime = 0;
    _explosionStarted = false;
    // Overrides come first, so that the difficulty scales the overridden health and not the
    // authored one.
    ApplyOverrides();
    AdjustVariables();
}

void BaseObject::Deinitialize()
{
    _level = nullptr;
    RestoreInitialObjectValues();
}

void BaseObject::AdjustVariables()
{
    AdjustHealth();
}

void BaseObject::AdjustHealth()
{
    // A huge override may overflow when the difficulty scales it, and no damage would dent an infinite health.
    _health = std::clamp(_health, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    // The adjusted health becomes the maximum, so each life starts with a full bar.
    _maxHealth = _health;
    if (!_healthBar)
        return;
    _healthBar->SetStartValue(_maxHealth);
    _healthBar->SetValue(1);
}

void BaseObject::CalculateSize()
{
    if (const auto* box = Owner().Find<BoxCollider>())
    {
        _width = box->Size().x;
        _height = box->Size().y;
    }
}

void BaseObject::OnBulletHit(Bullet& bullet)
{
    if (ShouldApplyBulletDamage(bullet))
        ApplyBulletDamage(bullet);
}

void BaseObject::ApplyBulletDamage(Bullet& bullet)
{
    const float damage = bullet.Damage() * GetBulletDamageFactor(bullet.BulletType());
    // A factor of 0 makes the object immune to that bullet type, and OnAppliedDamage is not called
    // either.
    if (damage != 0)
        ApplyDamage(&bullet, damage);
}

float BaseObject::GetBulletDamageFactor(BulletTypeEnum bulletType) const
{
    switch (bulletType)
    {
    case BulletTypeEnum::Laser:
        return _laserDamageFactor;
    case BulletTypeEnum::Laser2:
        return _laser2DamageFactor;
    case BulletTypeEnum::DeathWave:
        return _deathWaveDamageFactor;
    default:
        return 0;
    }
}

void BaseObject::ApplyDamage(BaseObject* damageSource, float damage)
{
    if (!IsLiving())
        return;
    // Not `std::clamp`: an override can make the maximum negative.
    SetHealth(std::max(0.0F, std::min(_health - damage, _maxHealth)));
    // Runs while the object still counts as living, even if this damage has brought its health to
    // 0.
    OnAppliedDamage(damageSource, damage);
    if (_health <= 0)
        EnterExploding(damageSource);
}

void BaseObject::SetHealth(float health)
{
    _health = health;
    if (_healthBar)
        _healthBar->SetValue(_maxHealth > 0 ? health / _maxHealth : 0);
}

void BaseObject::UpdateLife(float deltaTime)
{
    if (_lifeTime < 0)
        return;
    // A lifetime of exactly 0 passes the check above and runs out in the first frame.
    _lifeTime -= deltaTime;
    if (_lifeTime <= 0)
        OnLifeTimeElapsed();
}

void BaseObject::OnLifeTimeElapsed()
{
    EnterExploding(nullptr);
}

void BaseObject::UpdateExploding(float deltaTime)
{
    // The exchange returns the old flag, so StartExplosion runs once, even when the duration is 0.
    if (!std::exchange(_explosionStarted, true))
        StartExplosion();
    _explodingTime += deltaTime;
    // With a duration of 0.5 and frames of 0.2 seconds, the time reads 0.2, 0.4 and 0.6, and the
    // object dies in the third frame.
    if (_explodingTime < _explodingDuration)
        return;
    OnExplodingExited();
    EnterDied(nullptr);
}

void BaseObject::EnterExploding(BaseObject* damageSource)
{
    if (!IsLiving())
        return;
    // The state changes before the hook and the event, so their handlers see the object as no
    // longer living, and further damage they deal to it is ignored.
    SetLifeState(LifeStateEnum::Exploding);
    OnExplodingEntered(damageSource);
    Exploding.Raise(*this, damageSource);
}

void BaseObject::EnterDied(BaseObject* damageSource)
{
    if (_lifeState == LifeStateEnum::Dead)
        return;
    SetLifeState(LifeStateEnum::Dead);
    OnDiedEntered();
    Died.Raise(*this, damageSource);
}

void BaseObject::StoreInitialObjectValues()
{
    // The authored health also sets the maximum, replacing whatever MaxHealth the archive gave.
    _maxHealth = _health;
    _initial = {.lifeState = _lifeState,
                .health = _health,
                .lifeTime = _lifeTime,
                .explodingDuration = _explodingDuration,
                .laserDamageFactor = _laserDamageFactor,
                .laser2DamageFactor = _laser2DamageFactor,
                .deathWaveDamageFactor = _deathWaveDamageFactor};
}

void BaseObject::RestoreInitialObjectValues()
{
    // The explosion's timer and flag are not part of the record; Initialize resets those.
    _lifeState = _initial.lifeState;
    _health = _initial.health;
    _maxHealth = _initial.health;
    _lifeTime = _initial.lifeTime;
    _explodingDuration = _initial.explodingDuration;
    _laserDamageFactor = _initial.laserDamageFactor;
    _laser2DamageFactor = _initial.laser2DamageFactor;
    _deathWaveDamageFactor = _initial.deathWaveDamageFactor;
}

void BaseObject::InitDebugData()
{
    // Numbers start at 0 and follow the order of awakening.
    _globalId = PerEngine<GlobalIdCounter>().next++;
}

} // namespace Ravelmor
