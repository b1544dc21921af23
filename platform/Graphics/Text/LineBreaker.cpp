/*
 * Measures a text character by character with a pen, and cuts it at line feeds or, when wrapping,
 * before the word that runs over. TextLayout places its glyphs with the same pen, so the widths
 * found here match what is drawn.
 */
#include "platform/Graphics/Text/LineBreaker.h"

#include "platform/Core/Utf8.h"
#include "platform/Graphics/Text/Font.h"

#include <algorithm>
#include <utility>

namespace Olvane::Platform
{

float Pen::Write(char32_t character)
{
    if (character < U' ')
        return _x;
    // Kerning and spacing go in before a character, so a line has none at either end.
    if (_previous != 0)
        _x += _font.Kerning(_previous, character) * _style.size + _style.letterSpacing;
    _previous = character;
    return std::exchange(_x, _x + _font.Advance(character) * _style.size);
}

void LineBreaker::LastLines(std::size_t count, std::vector<TextLine>& lines) const
{
    // Goes back to the start of the paragraph that is `count` from the end. Each paragraph gives
    // at least one line, so that is enough, and surplus lines are dropped from the front.
    std::size_t start = _text.size();
    for (std::size_t paragraphs = 0; start > 0; --start)
        if (_text[start - 1] == '\n' && ++paragraphs >= count)
            break;

    LinesFrom(start, std::string_view::npos, lines);
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
}

void LineBreaker::LinesFrom(std::size_t offset, std::size_t count, std::vector<TextLine>& lines) const
{
    lines.clear();
    while (offset <= _text.size() && lines.size() < count)
        lines.push_back(NextLine(offset));
}

TextLine LineBreaker::NextLine(std::size_t& offset) const
{
    TextLine line{offset, offset};
    std::optional<TextLine> upToLastSpace;
    Pen pen(_font, _style);
    while (offset < _text.size() && _text[offset] != '\n')
    {
        const char32_t character = Utf8::Next(_text, offset);
        pen.Write(character);
        if (character == U' ')
            upToLastSpace = line;
        else if (_style.wrap && pen.X() > _width && line.end > line.begin)
        {
            offset = upToLastSpace ? upToLastSpace->end + 1 : line.end;
            return upToLastSpace.value_or(line);
        }
        line.end = offset;
        line.width = pen.X();
    }
    // Steps over the line feed, or past the end, which stops LinesFrom. A text that is empty or
    // ends in a line feed therefore still gets an empty last line.
    ++offset;
    return line;
}

} // namespace Olvane::Platform
