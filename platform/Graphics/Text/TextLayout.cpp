/*
 * Finds the font size and the position of each glyph for a text in a box. The lines are broken
 * first, and again at each smaller size while the text has to shrink. Place then sets the
 * baselines and walks along each line with a pen. CaretX answers from what the last Arrange left
 * behind.
 */
#include "platform/Graphics/Text/TextLayout.h"

#include "platform/Core/Numbers.h"
#include "platform/Core/Utf8.h"
#include "platform/Graphics/Text/Font.h"
#include "platform/Graphics/Text/LineBreaker.h"

#include <algorithm>
#include <cmath>

namespace Olvane::Platform
{

namespace
{

constexpr float SmallestFontSize = 10;

/// 0, a half or 1 for the first, the middle and the last of an alignment's three values.
template <class Alignment>
float ShareOf(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

void ListVisibleLines(std::string_view text, const TextStyle& style, const Rect& box, Font& font,
                      std::vector<TextLine>& lines)
{
    const LineBreaker breaker(text, style, box.width, font);
    // Text in the middle is placed by its full number of lines, so it cannot be cut short.
    if (!style.clip || style.verticalAlign == VerticalAlign::Middle)
        return breaker.FirstLines(std::string_view::npos, lines);

    const int fitting = std::max(SaturateToInt(box.height / (style.size * style.lineHeight)), 0);
    // A height of 100 with steps of 20 gives 5 + 2 = 7 lines. The surplus also tells Fits that a
    // longer text is too tall, though the rest of it was never broken.
    const std::size_t count = static_cast<std::size_t>(fitting) + 2;
    if (style.verticalAlign == VerticalAlign::Top)
        breaker.FirstLines(count, lines);
    else
        breaker.LastLines(count, lines);
}

bool Fits(const std::vector<TextLine>& lines, const TextStyle& style, const Rect& box)
{
    // The last line counts with its font size alone: three lines of size 20 at line height 1.5
    // need 20 * (1 + 3) = 80, not 90.
    const float height = style.size * (1 + style.lineHeight * static_cast<float>(lines.size() - 1));
    return height <= box.height &&
           std::ranges::all_of(lines, [&box](const TextLine& line) { return line.width <= box.width; });
}

} // namespace

void TextLayout::Arrange(std::string_view text, TextStyle style, const Rect& box, Font& font)
{
    // Around a bare point there is nothing to keep within.
    if (box.Size() == Vector2(0))
        style.wrap = style.clip = style.shrinkToFit = false;

    ListVisibleLines(text, style, box, font, _lines);
    // Rounding down makes every round smaller, as in 30, 28, 26, so the loop comes to an end even
    // if the text never fits.
    while (style.shrinkToFit && style.size > SmallestFontSize && !Fits(_lines, style, box))
    {
        // Whole sizes, so that labels share their glyphs.
        const float smaller = std::floor(style.size * 0.96F);
        // The spacing keeps its proportion to the letters. This has to use the old size, so it
        // comes before the assignment.
        style.letterSpacing *= smaller / style.size;
        style.size = smaller;
        ListVisibleLines(text, style, box, font, _lines);
    }

    _box = box;
    _fontSize = style.size;
    Place(text, _lines, style, font);
}

float TextLayout::CaretX(std::size_t byteOffset) const
{
    // Glyphs are stored in the order of their bytes, which the binary search relies on. The offset
    // of a line feed has no glyph and leads to the next one, or to the end of the last line.
    const auto next = std::ranges::lower_bound(_glyphs, byteOffset, {}, &PlacedGlyph::byteOffset);
    return next == _glyphs.end() ? _endX : next->position.x;
}

void TextLayout::Place(std::string_view text, std::span<const TextLine> lines, const TextStyle& style, Font& font)
{
    const float step = style.size * style.lineHeight;
    // Negative when the lines are taller than the box. The overflow then falls below for top
    // alignment, on both sides for the middle and above for the bottom.
    const float spareHeight = _box.height - step * static_cast<float>(lines.size());

    // Capitals sit in the middle of their line, which is what looks centred on a button.
    float baseline =
        _box.Top() - spareHeight * ShareOf(style.verticalAlign) - (step + font.CapHeight() * style.size) / 2;

    _glyphs.clear();
    for (const TextLine& line : lines)
    {
        const float left = _box.x + (_box.width - line.width) * ShareOf(style.align);
        Pen pen(font, style);
        for (std::size_t offset = line.begin; offset < line.end;)
        {
            const std::size_t start = offset;
            const char32_t character = Utf8::Next(text, offset);
            _glyphs.push_back({character, {left + pen.Write(character), baseline}, start});
        }
        _endX = left + line.width;
        baseline -= step;
    }
}

} // namespace Olvane::Platform
