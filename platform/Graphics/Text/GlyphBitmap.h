#pragma once

#include "platform/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Olvane::Platform
{

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap
{
    glm::ivec2 size{0, 0};

    /// From the pen to the lower left corner, y up.
    glm::ivec2 offset{0, 0};
    std::vector<std::uint8_t> coverage;

    /// With empty pixels on every side.
    GlyphBitmap Padded(int margin) const;

    /// Spread by about this many pixels, and grown to hold the result.
    GlyphBitmap Blurred(int reach) const;
};

} // namespace Olvane::Platform
