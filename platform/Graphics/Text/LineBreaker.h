#pragma once

#include "platform/Graphics/Text/TextStyle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{

class Font;

struct TextLine
{
    /// Byte offsets.
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Moves along a line, one character at a time.
class Pen
{
public:
    Pen(Font& font, const TextStyle& style) : _font(font), _style(style) {}

    /// Returns where the character starts. Control characters take no room.
    float Write(char32_t character);
    float X() const { return _x; }

private:
    Font& _font;
    const TextStyle& _style;
    char32_t _previous = 0;
    float _x = 0;
};

/// Cuts a text into lines: at its line feeds and, when the style wraps, at a width.
class LineBreaker
{
public:
    LineBreaker(std::string_view text, const TextStyle& style, float width, Font& font)
        : _text(text), _style(style), _width(width), _font(font)
    {
    }

    /// Both replace what `lines` holds. Neither reads more of the text than the paragraphs that it needs.
    void FirstLines(std::size_t count, std::vector<TextLine>& lines) const { LinesFrom(0, count, lines); }
    void LastLines(std::size_t count, std::vector<TextLine>& lines) const;

private:
    void LinesFrom(std::size_t offset, std::size_t count, std::vector<TextLine>& lines) const;

    /// Moves the offset to the start of the next line, or past the end of the text.
    TextLine NextLine(std::size_t& offset) const;

    std::string_view _text;
    const TextStyle& _style;
    float _width;
    Font& _font;
};

} // namespace Olvane::Platform
