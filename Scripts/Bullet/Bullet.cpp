#include "Scripts/Bullet/Bullet.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/GUI/Camera/GameCamera.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/Planet.h"
#include "platform/Storage/Archive.h"

#include <algorithm>

namespace Ravelmor
{

void Bullet::Serialize(Archive& archive)
{
    BaseObject::Serialize(archive);
    archive.Field("Damage", _damage);
    archive.Field("OnFiredSound", _onFiredSound);
    archive.Field("FindHitsOnlyOnSpawn", _findHitsOnlyOnSpawn);
}

void Bullet::Initialize()
{
    BaseObject::Initialize();
    _findHitsOnlyOnSpawnDone = false;
}

void Bullet::Deinitialize()
{
    BaseObject::Deinitialize();
    _hitAliens.clear();
    _destroyedAliens.clear();
}

void Bullet::ApplyOverrides()
{
    const std::string key = BulletTypeEnumConverter::ToTemplateKey(_bulletType).value_or("");
    if (const BulletOverrides* overrides = Game().Overrides->GetBulletOverrides(key))
        _damage = overrides->Damage.value_or(_damage);
}

void Bullet::Launch()
{
    OnFired();
    _level->OnBulletFired(*this);
}

void Bullet::OnFired()
{
    Sounds::PlayEffectFromGroup(_onFiredSound);
}

void Bullet::OnFrame()
{
    BaseObject::OnFrame();
    UpdateBulletPosition();
    if (_level && ShouldFindBulletHits())
        FindBulletHits();
}

bool Bullet::ShouldFindBulletHits() const
{
    return !_findHitsOnlyOnSpawn || !_findHitsOnlyOnSpawnDone;
}

void Bullet::FindBulletHits()
{
    _findHitsOnlyOnSpawnDone = true;
    _destroyedAliens.clear();

    // The pool may send a dead alien back while a wave is still on its way, and that is a new target. One that has
    // gone is no target at all.
    std::erase_if(_hitAliens, [](const Ref<Alien>& alien) { return !alien || !alien->IsLiving(); });
}

GameCamera& Bullet::LevelCamera() const
{
    return *Ref<GameCamera>(Game().GameCamera());
}

Vector3 Bullet::PlanetPosition() const
{
    return LevelPlanet().Owner().Position();
}

bool Bullet::CanHit(const BaseObject& target) const
{
    // An alien is in the level's list from the moment it is placed, but has its true health only once it is active.
    return target.IsRunning() && target.IsLiving() && LevelCamera().IsInFireZone(target.Owner().Position(), target);
}

bool Bullet::HasHit(Alien& alien) const
{
    return std::ranges::find(_hitAliens, Ref<Alien>(alien)) != _hitAliens.end();
}

void Bullet::Hit(Alien& alien)
{
    alien.OnBulletHit(*this);
    _hitAliens.emplace_back(alien);
    if (!alien.IsLiving())
        _destroyedAliens.emplace_back(alien);
}

void Bullet::ReportKills()
{
    if (!_destroyedAliens.empty())
        _level->OnAliensDied(*this, _destroyedAliens);
    _destroyedAliens.clear();
}

} // namespace Ravelmor
