/*
 * Rasterizes glyphs on demand, packs them into the atlas from its first glyph row on, and
 * remembers their patches by character, font size and blur. All of them are made for one number of
 * pixels per unit, so a change of it empties the cache. Glyphs are not dropped singly; room comes
 * back only through Clear.
 */
#include "platform/Graphics/Text/GlyphCache.h"

#include "platform/Core/Numbers.h"
#include "platform/Graphics/Atlas.h"
#include "platform/Graphics/GraphicsDevice.h"
#include "platform/Graphics/Text/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Olvane::Platform
{

GlyphCache::GlyphCache(GraphicsDevice& device, const Atlas& atlas) : _device(device), _atlas(atlas)
{
    Clear();
}

void GlyphCache::SetPixelsPerUnit(float pixelsPerUnit)
{
    if (std::exchange(_pixelsPerUnit, pixelsPerUnit) != pixelsPerUnit)
        Clear();
}

const Patch& GlyphCache::Find(char32_t character, float fontSize, float blur)
{
    const int blurPixels = SaturateToInt(std::round(blur * _pixelsPerUnit));
    // Empty patches are remembered too, for blanks and for glyphs without room, so neither is
    // rasterized again before the next Clear.
    const auto [place, isNew] = _glyphs.try_emplace({character, fontSize, blurPixels});
    if (isNew)
    {
        // The empty rim keeps the neighbours out of a glyph that is drawn between pixels.
        const GlyphBitmap bitmap = Font::Default().Rasterize(character, fontSize * _pixelsPerUnit);
        if (!bitmap.coverage.empty())
            place->second = Store(bitmap.Blurred(std::max(blurPixels, 0)).Padded(2));
    }
    return place->second;
}

void GlyphCache::Clear()
{
    _glyphs.clear();
    _nextCorner = {0, _atlas.FirstGlyphRow()};
    _shelfHeight = 0;
    _hasOverflowed = false;
}

Patch GlyphCache::Store(const GlyphBitmap& bitmap)
{
    if (!MakeRoom(bitmap.size))
    {
        _hasOverflowed = true;
        return {};
    }
    const glm::ivec2 corner = _nextCorner;
    _nextCorner.x += bitmap.size.x;
    _shelfHeight = std::max(_shelfHeight, bitmap.size.y);

    std::vector<Pixel> pixels(bitmap.coverage.size());
    std::ranges::transform(bitmap.coverage, pixels.begin(), [](std::uint8_t value) {
        return Pixel{value, value, value, value};
    });
    _device.UpdateAtlas(corner, bitmap.size, pixels);

    // The patch takes in one of the two rim pixels on each side: an unblurred glyph 10 pixels wide
    // is stored 14 wide and drawn 12 wide.
    const Vector2 offset = Vector2(bitmap.offset + 1) / _pixelsPerUnit;
    const Vector2 size = Vector2(bitmap.size - 2) / _pixelsPerUnit;
    return {{offset.x, offset.y, size.x, size.y}, _atlas.UvOf(corner + 1, bitmap.size - 2)};
}

bool GlyphCache::MakeRoom(glm::ivec2 size)
{
    // A glyph too wide for the rest of the shelf opens a new one, just past the tallest glyph so
    // far: row 100 with height 20 leads to row 120.
    if (_nextCorner.x + size.x > _atlas.Size().x)
        _nextCorner = {0, _nextCorner.y + std::exchange(_shelfHeight, 0)};
    return size.x <= _atlas.Size().x && _nextCorner.y + size.y <= _atlas.Size().y;
}

} // namespace Olvane::Platform
