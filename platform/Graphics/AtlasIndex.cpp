/*
 * Reads the text index for a density, checks it against the atlas bounds and names the pixel file
 * beside it.
 */
#include "platform/Graphics/AtlasIndex.h"

#include "platform/Core/Application.h"
#include "platform/Core/ResourceFailure.h"

#include <fmt/core.h>
#include <glm/vector_relational.hpp>

#include <fstream>

namespace Olvane::Platform
{

namespace
{

constexpr int MaxAtlasSide = 4096;

template <class Vector>
bool ReadPair(std::istream& stream, Vector& pair)
{
    return static_cast<bool>(stream >> pair.x >> pair.y);
}

bool IsBetween(glm::ivec2 value, glm::ivec2 min, glm::ivec2 max)
{
    return glm::all(glm::greaterThanEqual(value, min)) && glm::all(glm::lessThanEqual(value, max));
}

bool ReadEntry(std::istream& stream, glm::ivec2 atlasSize, AtlasIndex::Entry& entry)
{
    // The size is checked before the corner, so the subtraction can't go negative: in an atlas 100
    // wide, a sprite 30 wide may start at 0 to 70. The flag must be 0 or 1, and a name ends at the
    // first space.
    return stream >> entry.name && ReadPair(stream, entry.logicalSize) && ReadPair(stream, entry.corner) &&
           ReadPair(stream, entry.size) && stream >> entry.isOpaque && IsBetween(entry.size, {1, 1}, atlasSize) &&
           IsBetween(entry.corner, {0, 0}, atlasSize - entry.size);
}

} // namespace

AtlasIndex AtlasIndex::Load(float density)
{
    const auto file = Application::Current().Host().resourcePath / fmt::format("Atlas/{}x.index", density);
    std::ifstream stream(file);

    // Only the last extension is replaced, so 1.5x.index leads to 1.5x.pixels.
    AtlasIndex index{.pixelFile = std::filesystem::path(file).replace_extension("pixels")};
    std::size_t count = 0;
    if (!ReadPair(stream, index.size) || !(stream >> count) || !IsBetween(index.size, {1, 1}, glm::ivec2(MaxAtlasSide)))
        FailOnResource(file);
    while (index.entries.size() < count)
        if (!ReadEntry(stream, index.size, index.entries.emplace_back()))
            FailOnResource(file);
    return index;
}

} // namespace Olvane::Platform
