#pragma once

#include "platform/Core/Math.h"
#include "platform/Scene/Asset.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{

/// A picture in the atlas, named after its source, as in "aliens/basic". Finding one loads no pixels.
class Sprite final : public Asset
{
public:
    /// A sprite without an atlas entry is drawn as a solid rectangle.
    explicit Sprite(Vector2 size, std::optional<std::size_t> atlasEntry = {}) : _size(size), _atlasEntry(atlasEntry) {}

    /// Throws `KeyNotFoundException` for a name that the atlas does not hold.
    static Sprite& Find(std::string_view name);
    static Sprite* TryFind(std::string_view name);

    /// The sprites below a folder such as "planets", or the one of that name, in the order of their names.
    static std::vector<Sprite*> FindAllUnder(std::string_view path);

    /// In logical pixels, whatever the resolution that it is drawn at.
    Vector2 Size() const { return _size; }
    std::optional<std::size_t> AtlasEntry() const { return _atlasEntry; }

private:
    Vector2 _size;
    std::optional<std::size_t> _atlasEntry;
};

} // namespace Olvane::Platform
