#pragma once

#include "Scripts/Game/BaseObject.h"

#include <vector>

namespace Ravelmor
{

class Alien;
class GameCamera;
class Weapon;

enum class BulletClassEnum
{
    Area,
    Laser,
    DeathWave,
    ShockWave
};

/// A shot. It is made from a Template, finds its own targets, and stays until an `AutoDestroy` removes it.
class Bullet : public BaseObject
{
public:
    void Serialize(Archive& archive) override;

    BulletClassEnum BulletClass() const { return _bulletClass; }
    BulletTypeEnum BulletType() const { return _bulletType; }

    /// Per hit, before the target's factor.
    float Damage() const { return _damage; }
    bool CheckHitsOnlyOnSpawn() const { return _findHitsOnlyOnSpawn; }

    const std::string& TemplateKey() const { return _templateKey; }
    void SetTemplateKey(std::string key) { _templateKey = std::move(key); }

    /// Null for an exploding alien's laser.
    Ravelmor::Weapon* Weapon() const { return _weapon.Get(); }
    void SetWeapon(Ref<Ravelmor::Weapon> weapon) { _weapon = weapon; }

    /// Calls `OnFired` and hands the bullet to its level.
    void Launch();
    virtual void OnFired();

protected:
    Bullet(BulletClassEnum bulletClass, BulletTypeEnum bulletType) : _bulletClass(bulletClass), _bulletType(bulletType)
    {
    }

    void OnFrame() override;
    void Initialize() override;
    void Deinitialize() override;
    void ApplyOverrides() override;

    virtual void UpdateBulletPosition() {}
    virtual bool ShouldFindBulletHits() const;

    /// An override calls this first.
    virtual void FindBulletHits();

    GameCamera& LevelCamera() const;
    Vector3 PlanetPosition() const;

    /// Whether the object is active, living and inside the fire zone.
    bool CanHit(const BaseObject& target) const;
    bool HasHit(Alien& alien) const;

    /// Hits a living alien, and remembers it for `ReportKills` when that was its end.
    void Hit(Alien& alien);
    void ReportKills();

    std::vector<Ref<Alien>> _hitAliens;

private:
    BulletClassEnum _bulletClass;
    BulletTypeEnum _bulletType;
    float _damage = 1;
    bool _findHitsOnlyOnSpawn = true;
    bool _findHitsOnlyOnSpawnDone = false;

    /// The name of a group of effect clips.
    std::string _onFiredSound;
    std::string _templateKey;
    std::vector<Ref<Alien>> _destroyedAliens;
    Ref<Ravelmor::Weapon> _weapon;
};

} // namespace Ravelmor
