/*
 * Reads the names and sizes of the atlas's sprites into a catalogue that the engine keeps, and
 * makes a sprite's asset when a lookup first reaches it. The lookups share the catalogue's slots,
 * so asking again for a name gives the same object.
 */
#include "platform/Graphics/Sprite.h"

#include "platform/Core/Exceptions.h"
#include "platform/Core/PerEngine.h"
#include "platform/Graphics/AtlasIndex.h"

#include <map>

namespace Olvane::Platform
{

namespace
{

/// A sprite of the atlas, whose asset is made when it is first asked for.
struct SpriteSlot
{
    Vector2 size;
    std::size_t atlasEntry = 0;
    Ref<Sprite> asset;

    Sprite& Get(const std::string& name)
    {
        if (!asset)
            asset = Asset::Create<Sprite>(name, size, atlasEntry);
        return *asset;
    }
};

struct SpriteCatalog
{
    SpriteCatalog()
    {
        const AtlasIndex index = AtlasIndex::Load(1);
        // A sprite's atlas entry is its position in the index. If a name came twice, the later
        // entry would replace the earlier.
        for (std::size_t number = 0; number < index.entries.size(); ++number)
            slots[index.entries[number].name] = {index.entries[number].logicalSize, number};
    }

    std::map<std::string, SpriteSlot, std::less<>> slots;
};

} // namespace

Sprite& Sprite::Find(std::string_view name)
{
    Sprite* sprite = TryFind(name);
    if (sprite == nullptr)
        throw KeyNotFoundException("Sprites/" + std::string(name));
    return *sprite;
}

Sprite* Sprite::TryFind(std::string_view name)
{
    auto& slots = PerEngine<SpriteCatalog>().slots;
    const auto found = slots.find(name);
    return found == slots.end() ? nullptr : &found->second.Get(found->first);
}

std::vector<Sprite*> Sprite::FindAllUnder(std::string_view path)
{
    // The added slash keeps "planets" from also matching "planets2/red". An empty path stays empty
    // and matches every sprite.
    std::string folder(path);
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';

    std::vector<Sprite*> sprites;
    for (auto& [name, slot] : PerEngine<SpriteCatalog>().slots)
        if (name == path || name.starts_with(folder))
            sprites.push_back(&slot.Get(name));
    return sprites;
}

} // namespace Olvane::Platform
