#pragma once

#include "platform/Graphics/DrawList.h"

#include <map>
#include <tuple>

namespace Olvane::Platform
{

class GraphicsDevice;
struct GlyphBitmap;

/// Keeps glyphs in the atlas at exactly the size that they have in the window, which is what makes text crisp.
class GlyphCache
{
public:
    GlyphCache(GraphicsDevice& device, const Atlas& atlas);

    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float pixelsPerUnit);

    /// The glyph around its pen position, in logical pixels. It is empty when there was no room for it.
    const Patch& Find(char32_t character, float fontSize, float blur);

    /// True when a glyph found no room. Clear the cache then, and ask again for those that are still needed.
    bool HasOverflowed() const { return _hasOverflowed; }
    void Clear();

private:
    Patch Store(const GlyphBitmap& bitmap);
    bool MakeRoom(glm::ivec2 size);

    GraphicsDevice& _device;
    const Atlas& _atlas;
    std::map<std::tuple<char32_t, float, int>, Patch> _glyphs;
    float _pixelsPerUnit = 1;

    // Glyphs are put side by side on shelves.
    glm::ivec2 _nextCorner{0, 0};
    int _shelfHeight = 0;
    bool _hasOverflowed = false;
};

} // namespace Olvane::Platform
