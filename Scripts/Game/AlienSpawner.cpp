#include "Scripts/Game/AlienSpawner.h"

#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/SpawnArea/SpawnArea.h"
#include "framework/Components/SceneObjects/SceneObjectPool.h"

namespace Ravelmor
{

namespace
{

/// A value outside the table of keys goes by its number, so that the pool reports it as a key that it lacks.
std::string PoolKeyOf(AlienTypeEnum type)
{
    return AlienTypeEnumConverter::ToTemplateKey(type).value_or(std::to_string(static_cast<int>(type)));
}

} // namespace

Alien& AlienSpawner::SpawnAlien(std::string_view templateKey, Vector2 position)
{
    Alien& alien = CreateAlien(std::string(templateKey));
    alien.Owner().SetPosition({position, 0});
    OnAlienSpawned.Raise(alien);
    return alien;
}

Alien& AlienSpawner::SpawnAlien(AlienTypeEnum type, Vector2 position)
{
    return SpawnAlien(PoolKeyOf(type), position);
}

Alien& AlienSpawner::SpawnAlien(AlienTypeEnum type, const SpawnArea& area)
{
    return SpawnAlien(type, area.GenerateSpawnPoint());
}

void AlienSpawner::DespawnAlien(Alien& alien)
{
    // An alien cleans up as it is deactivated, which never happens to one that was not activated in the first place.
    if (!alien.IsRunning())
        alien.ForgetSpawn();
    SceneObjectPool::Instance()->Set(alien.TemplateKey(), alien.Owner());
}

Alien& AlienSpawner::CreateAlien(const std::string& templateKey) const
{
    SceneObject& object = SceneObjectPool::Instance()->Get(templateKey);
    object.SetLocalScale(object.LocalScale() * _alienScaleMultiplier);

    auto& alien = object.Get<Alien>();
    if (alien.OnSpawnEffectObject)
        alien.OnSpawnEffectObject->Instantiate({.parent = &object, .position = object.Position(), .rotation = 0});
    alien.SetTemplateKey(templateKey);
    return alien;
}

} // namespace Ravelmor
