#pragma once

#include "framework/BehaviourAwareSingleton.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{
class Sprite;
} // namespace Olvane::Platform

namespace Olvane::Engine
{
inline namespace Modules
{

/// Keeps built-in resources under keys of the caller's choice, with sprites and other objects apart. A miss is
/// answered with false or null and is not logged; loading under a key that is taken is a miss, too.
class Assets : public BehaviourAwareSingleton<Assets>
{
public:
    bool LoadObject(const std::string& key, std::string_view path);
    /// Everything under the path. The key is taken even when there is nothing.
    bool LoadObjects(const std::string& key, std::string_view path);
    /// Null unless the key holds exactly one object.
    Object* GetObject(std::string_view key) const;
    /// Good until the key is unloaded.
    const std::vector<Ref<Object>>* GetObjects(std::string_view key) const;
    /// An object that another key still holds stays in memory.
    bool UnloadObjects(const std::string& key);

    bool LoadSprite(const std::string& key, std::string_view path);
    /// Every sprite under the path. The key stays free when there is none.
    bool LoadSprites(const std::string& key, std::string_view path);
    Sprite* GetSprite(std::string_view key) const;
    const std::vector<Ref<Sprite>>* GetSprites(std::string_view key) const;
    bool UnloadSprites(const std::string& key);

private:
    template <class T>
    class Shelf
    {
    public:
        bool IsFree(std::string_view key) const { return !_entries.contains(key); }
        /// False, with nothing stored, for null.
        bool StoreSingle(const std::string& key, T* resource);
        void StoreAll(const std::string& key, const auto& resources);
        T* Single(std::string_view key) const;
        const std::vector<Ref<T>>* All(std::string_view key) const;
        bool Unload(const std::string& key);

    private:
        bool Holds(const Ref<T>& resource) const;

        std::map<std::string, std::vector<Ref<T>>, std::less<>> _entries;
    };

    Shelf<Sprite> _spriteMap;
    Shelf<Object> _objectMap;
};

} // namespace Modules
} // namespace Olvane::Engine
