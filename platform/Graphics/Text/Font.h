#pragma once

#include "platform/Graphics/Text/GlyphBitmap.h"

#include <filesystem>
#include <memory>

namespace Olvane::Platform
{

/// A typeface. Its measures are multiples of the font size. A character that it lacks leaves a gap.
class Font
{
public:
    virtual ~Font() = default;

    /// The game's one font, loaded when it is first needed.
    static Font& Default();

    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual float CapHeight() = 0;
    virtual GlyphBitmap Rasterize(char32_t character, float pixelSize) = 0;
};

/// Provided by the backend. A missing or damaged file is fatal.
std::unique_ptr<Font> LoadFont(const std::filesystem::path& file);

} // namespace Olvane::Platform
