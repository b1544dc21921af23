#pragma once

#include "platform/Graphics/Text/LineBreaker.h"
#include "platform/Graphics/Text/TextStyle.h"

#include <span>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{

class Font;

/// A character at its pen position on the baseline.
struct PlacedGlyph
{
    char32_t character = 0;
    Vector2 position;
    std::size_t byteOffset = 0;
};

/// A text broken into lines and placed in a box. It does not depend on the window's resolution.
class TextLayout
{
public:
    void Arrange(std::string_view text, TextStyle style, const Rect& box, Font& font);

    const Rect& Box() const { return _box; }

    /// The style's size, or less when the text was shrunk to fit.
    float FontSize() const { return _fontSize; }
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }

    float CaretX(std::size_t byteOffset) const;

private:
    void Place(std::string_view text, std::span<const TextLine> lines, const TextStyle& style, Font& font);

    Rect _box;
    float _fontSize = 0;
    float _endX = 0;
    std::vector<PlacedGlyph> _glyphs;

    /// A member so that a text that changes in every frame reuses its storage.
    std::vector<TextLine> _lines;
};

} // namespace Olvane::Platform
