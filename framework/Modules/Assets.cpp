/*
 * Files resources under the caller's keys on two shelves of the same template, one for sprites and
 * one for objects. The load calls test that the key is free before they ask the platform for
 * anything, so a taken key keeps its entry and costs no load. Lookups only read the shelf's map.
 * Unloading takes the entry out and then releases those of its resources that no other key on that
 * shelf holds.
 */
#include "framework/Modules/Assets.h"

#include "platform/Graphics/Sprite.h"
#include "platform/Resources/Resources.h"

#include <algorithm>

namespace Olvane::Engine
{

template <class T>
bool Assets::Shelf<T>::StoreSingle(const std::string& key, T* resource)
{
    if (resource == nullptr)
        return false;
    _entries[key] = {resource};
    return true;
}

template <class T>
void Assets::Shelf<T>::StoreAll(const std::string& key, const auto& resources)
{
    // The index operator makes the entry even for an empty list, so a caller that wants the key to
    // stay free must test for that first.
    _entries[key].assign(resources.begin(), resources.end());
}

template <class T>
T* Assets::Shelf<T>::Single(std::string_view key) const
{
    const auto* resources = All(key);
    return resources != nullptr && resources->size() == 1 ? resources->front().Get() : nullptr;
}

template <class T>
const std::vector<Ref<T>>* Assets::Shelf<T>::All(std::string_view key) const
{
    const auto entry = _entries.find(key);
    return entry != _entries.end() ? &entry->second : nullptr;
}

template <class T>
bool Assets::Shelf<T>::Unload(const std::string& key)
{
    // The entry has to leave the map before the loop. `Holds` searches the whole map, so an entry
    // still in it would match its own resources and nothing would be unloaded.
    const auto removed = _entries.extract(key);
    if (!removed)
        return false;
    for (const Ref<T>& resource : removed.mapped())
        if (!Holds(resource))
            Resources::Unload(resource.Get());
    return true;
}

template <class T>
bool Assets::Shelf<T>::Holds(const Ref<T>& resource) const
{
    return std::ranges::any_of(_entries,
                               [&](const auto& entry) { return std::ranges::count(entry.second, resource) > 0; });
}

bool Assets::LoadObject(const std::string& key, std::string_view path)
{
    return _objectMap.IsFree(key) && _objectMap.StoreSingle(key, Resources::Load(path));
}

bool Assets::LoadObjects(const std::string& key, std::string_view path)
{
    if (!_objectMap.IsFree(key))
        return false;
    _objectMap.StoreAll(key, Resources::LoadAll(path));
    return true;
}

Object* Assets::GetObject(std::string_view key) const
{
    return _objectMap.Single(key);
}

const std::vector<Ref<Object>>* Assets::GetObjects(std::string_view key) const
{
    return _objectMap.All(key);
}

bool Assets::UnloadObjects(const std::string& key)
{
    return _objectMap.Unload(key);
}

bool Assets::LoadSprite(const std::string& key, std::string_view path)
{
    return _spriteMap.IsFree(key) && _spriteMap.StoreSingle(key, Sprite::TryFind(path));
}

bool Assets::LoadSprites(const std::string& key, std::string_view path)
{
    if (!_spriteMap.IsFree(key))
        return false;
    const std::vector<Sprite*> sprites = Sprite::FindAllUnder(path);
    // Leaves before `StoreAll`, which would take the key.
    if (sprites.empty())
        return false;
    _spriteMap.StoreAll(key, sprites);
    return true;
}

Sprite* Assets::GetSprite(std::string_view key) const
{
    return _spriteMap.Single(key);
}

const std::vector<Ref<Sprite>>* Assets::GetSprites(std::string_view key) const
{
    return _spriteMap.All(key);
}

bool Assets::UnloadSprites(const std::string& key)
{
    return _spriteMap.Unload(key);
}

} // namespace Olvane::Engine
