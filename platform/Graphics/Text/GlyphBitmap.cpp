#include "platform/Graphics/Text/GlyphBitmap.h"

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

/// Averages along the rows and swaps rows and columns, so that doing it twice blurs both ways.
void BlurRowsAndTranspose(GlyphBitmap& bitmap, int radius)
{
    const int width = bitmap.size.x;
    const int height = bitmap.size.y;
    std::vector<std::uint8_t> result(bitmap.coverage.size());
    for (int y = 0; y < height; ++y)
    {
        const auto at = [&](int x) { return x >= 0 && x < width ? bitmap.coverage[y * width + x] : 0; };
        int sum = 0;
        for (int x = -radius; x < width; ++x)
        {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                result[x * height + y] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    bitmap.size = {height, width};
    bitmap.coverage = std::move(result);
}

} // namespace

GlyphBitmap GlyphBitmap::Padded(int margin) const
{
    GlyphBitmap padded{size + 2 * margin, offset - margin};
    padded.coverage.resize(static_cast<std::size_t>(padded.size.x) * padded.size.y);
    for (std::ptrdiff_t y = 0; y < size.y; ++y)
        std::copy_n(coverage.begin() + y * size.x, size.x,
                    padded.coverage.begin() + (y + margin) * padded.size.x + margin);
    return padded;
}

GlyphBitmap GlyphBitmap::Blurred(int reach) const
{
    // Two box filters each way come close enough to a bell curve.
    const int radius = (reach + 1) / 2;
    GlyphBitmap blurred = Padded(2 * radius);
    for (int pass = 0; pass < 4 && radius > 0; ++pass)
        BlurRowsAndTranspose(blurred, radius);
    return blurred;
}

} // namespace Olvane::Platform
