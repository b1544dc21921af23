/*
 * Measures and draws the glyphs of one font file with FreeType. Advances, kerning and the cap
 * height are read in the font's own units and returned in ems, so they hold at any size; only
 * Rasterize sets a pixel size. Loading a glyph overwrites the face's current one, so results are
 * copied out at once.
 */
#include "platform/Core/Numbers.h"
#include "platform/Core/ResourceFailure.h"
#include "platform/Graphics/Text/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

class FreeTypeFont final : public Font
{
public:
    explicit FreeTypeFont(const std::filesystem::path& file)
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw FatalException("FreeType cannot start.");
        // Owned before the face is opened, so that a throw below still frees it.
        _library.reset(library);

        if (FT_New_Face(library, file.c_str(), 0, &_face) != 0 || !FT_IS_SCALABLE(_face) ||
            FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE) != 0)
            FailOnResource(file);
        // In a font with 2000 units per em, an H 1400 units high gives 0.7.
        _capHeight = InEms(_face->glyph->metrics.height);
    }

    float Advance(char32_t character) override
    {
        FT_Fixed advance = 0;
        FT_Get_Advance(_face, FT_Get_Char_Index(_face, character), FT_LOAD_NO_SCALE, &advance);
        return InEms(advance);
    }

    float Kerning(char32_t left, char32_t right) override
    {
        FT_Vector kerning{};
        FT_Get_Kerning(_face, FT_Get_Char_Index(_face, left), FT_Get_Char_Index(_face, right), FT_KERNING_UNSCALED,
                       &kerning);
        return InEms(kerning.x);
    }

    float CapHeight() override { return _capHeight; }

    // Gives an empty bitmap when FreeType fails. FreeType takes sizes in 64ths, so 20.5 pixels are
    // passed as 1312.
    GlyphBitmap Rasterize(char32_t character, float pixelSize) override
    {
        // Light hinting only moves outlines vertically, so the layout's unhinted advances stay right.
        if (FT_Set_Char_Size(_face, 0, SaturateToInt(pixelSize * 64), 0, 0) != 0 ||
            FT_Load_Char(_face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
            return {};

        const FT_Bitmap& source = _face->glyph->bitmap;
        const glm::ivec2 size(source.width, source.rows);
        // FreeType measures up to the top row; subtracting the height gives the bottom edge, so 18
        // rows with a top of 15 reach 3 below the baseline.
        GlyphBitmap bitmap{size, {_face->glyph->bitmap_left, _face->glyph->bitmap_top - size.y}};
        // Copied row by row because the pitch can be wider than the row.
        for (std::ptrdiff_t row = 0; row < size.y; ++row)
            std::copy_n(source.buffer + row * source.pitch, size.x, std::back_inserter(bitmap.coverage));
        return bitmap;
    }

private:
    float InEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(_face->units_per_EM); }

    /// The library also owns the face.
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;
    float _capHeight = 0;
};

} // namespace

std::unique_ptr<Font> LoadFont(const std::filesystem::path& file)
{
    return std::make_unique<FreeTypeFont>(file);
}

} // namespace Olvane::Platform
