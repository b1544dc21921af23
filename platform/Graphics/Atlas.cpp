/*
 * Lays out one texture with the sprites on top, a small white square below them and rows for
 * glyphs under that. The constructor loads the index for a density, creates the texture and
 * uploads the first two parts. UvOf then turns pixel areas and sprites into texture coordinates,
 * and IsOpaqueAt goes the other way, from a coordinate to the sprite areas in the index.
 */
#include "platform/Graphics/Atlas.h"

#include "platform/Core/ResourceFailure.h"
#include "platform/Graphics/GraphicsDevice.h"
#include "platform/Graphics/Sprite.h"

#include <algorithm>
#include <fstream>

namespace Olvane::Platform
{

namespace
{

constexpr int SolidSide = 4;
constexpr float GlyphRowsPerDensity = 500;

} // namespace

float Atlas::DensityFor(float pixelsPerUnit)
{
    // A sprite that is enlarged by an eighth still looks sharp.
    constexpr float Enlargement = 1.125F;
    // Tried in ascending order: 1.1 pixels per unit gives 1, 1.2 gives 1.5, and anything above
    // 1.6875 gives 2.
    for (const float density : {1.0F, 1.5F})
        if (pixelsPerUnit <= density * Enlargement)
            return density;
    return 2;
}

// The size depends on the index, also through FirstGlyphRow, so the index must be loaded first. A
// density of 2 reserves 1000 glyph rows.
Atlas::Atlas(GraphicsDevice& device, float density)
    : _density(density), _index(AtlasIndex::Load(density)),
      _size(_index.size.x, FirstGlyphRow() + static_cast<int>(GlyphRowsPerDensity * density))
{
    device.CreateAtlas(_size);
    UploadSprites(device);

    const std::vector<Pixel> solid(std::size_t{SolidSide} * SolidSide, Pixel{255, 255, 255, 255});
    device.UpdateAtlas({0, _index.size.y}, glm::ivec2(SolidSide), solid);
}

int Atlas::FirstGlyphRow() const
{
    return _index.size.y + SolidSide;
}

Rect Atlas::UvOf(glm::ivec2 corner, glm::ivec2 size) const
{
    const Vector2 topLeft = Vector2(corner) / Vector2(_size);
    const Vector2 extent = Vector2(size) / Vector2(_size);
    // Atlas rows run downward but a Rect starts at its lower left, so the height is negative: a
    // top of 0.25 and an extent of 0.5 give y 0.75 and height -0.5.
    return {topLeft.x, topLeft.y + extent.y, extent.x, -extent.y};
}

Rect Atlas::UvOf(const Sprite* sprite) const
{
    const std::optional<std::size_t> number = sprite != nullptr ? sprite->AtlasEntry() : std::nullopt;
    // Without an atlas entry the area is a single point in the middle of the white square, away
    // from its neighbours' pixels.
    if (!number)
        return UvOf(glm::ivec2(0, _index.size.y) + SolidSide / 2, {0, 0});
    if (*number >= _index.entries.size())
        FailOnResource(_index.pixelFile);
    return UvOf(_index.entries[*number].corner, _index.entries[*number].size);
}

bool Atlas::IsOpaqueAt(Vector2 uv) const
{
    const Vector2 pixel = uv * Vector2(_size);
    return std::ranges::any_of(_index.entries, [pixel](const AtlasIndex::Entry& entry) {
        const Vector2 corner = entry.corner;
        const Vector2 size = entry.size;
        return entry.isOpaque && Rect{corner.x, corner.y, size.x, size.y}.Contains(pixel);
    });
}

void Atlas::UploadSprites(GraphicsDevice& device) const
{
    // A strip at a time, so that the picture is never in memory twice.
    constexpr int StripRows = 64;
    std::ifstream stream(_index.pixelFile, std::ios::binary);
    std::vector<Pixel> strip;
    for (int row = 0; row < _index.size.y; row += StripRows)
    {
        // The last strip may be shorter: 100 rows make strips of 64 and 36.
        const glm::ivec2 size(_index.size.x, std::min(StripRows, _index.size.y - row));
        strip.resize(static_cast<std::size_t>(size.x) * size.y);
        // A file that did not open fails here too, on the first read.
        if (!stream.read(reinterpret_cast<char*>(strip.data()), std::ssize(strip) * std::streamsize{sizeof(Pixel)}))
            FailOnResource(_index.pixelFile);
        device.UpdateAtlas({0, row}, size, strip);
    }
}

} // namespace Olvane::Platform
