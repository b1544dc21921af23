/*
 * Edits a UTF-8 string by byte offset while moving in whole characters. New text enters only
 * through `Insert`, which decodes, filters and counts it; `SetText` and `SetLengthLimit` lead
 * there too. Keys move the caret or call `Erase`, with `Before` and `After` finding the character
 * boundaries.
 */
#include "platform/UI/Controls/LineEditor.h"

#include "platform/Core/Utf8.h"

namespace Olvane::Platform
{

namespace
{

bool IsPrintable(char32_t character)
{
    const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
    return !isControl && character != Utf8::ReplacementCharacter;
}

} // namespace

void LineEditor::SetText(std::string_view text)
{
    const std::string copy(text); // It may be a view of the text that is about to go.
    // Erasing also puts the caret at 0, where `Insert` starts.
    Erase(0, _text.size());
    Insert(copy);
}

void LineEditor::SetLengthLimit(int limit)
{
    _lengthLimit = limit;
    SetText(_text);
}

void LineEditor::Insert(std::string_view text, std::string_view refused)
{
    for (std::size_t next = 0; next < text.size() && !IsFull();)
    {
        const std::size_t start = next;
        const char32_t character = Utf8::Next(text, next);
        const std::string_view bytes = text.substr(start, next - start);
        // Skipped characters use up none of the limit, because `IsFull` counts what was stored.
        if (!IsPrintable(character) || refused.find(bytes) != std::string_view::npos)
            continue;
        _text.insert(_caret, bytes);
        _caret += bytes.size();
    }
}

void LineEditor::Press(Key key)
{
    switch (key)
    {
    case Key::Backspace:
        // At the start of the text both offsets are 0, so nothing goes.
        Erase(Before(_caret), _caret);
        break;
    case Key::Delete:
        Erase(_caret, After(_caret));
        break;
    case Key::LeftArrow:
        _caret = Before(_caret);
        break;
    case Key::RightArrow:
        _caret = After(_caret);
        break;
    case Key::Home:
        _caret = 0;
        break;
    case Key::End:
        _caret = _text.size();
        break;
    default:
        break;
    }
}

std::size_t LineEditor::After(std::size_t position) const
{
    if (position < _text.size())
        Utf8::Next(_text, position);
    return position;
}

std::size_t LineEditor::Before(std::size_t position) const
{
    // Passes over continuation bytes to the one that begins the character: in "aé", 3 leads past
    // byte 2 to 1.
    while (position > 0)
        if (!Utf8::IsContinuation(_text[--position]))
            break;
    return position;
}

bool LineEditor::IsFull() const
{
    // The sign is tested first, since a negative limit would turn into a huge unsigned one.
    return _lengthLimit > 0 && Utf8::Length(_text) >= static_cast<std::size_t>(_lengthLimit);
}

void LineEditor::Erase(std::size_t from, std::size_t to)
{
    _text.erase(from, to - from);
    _caret = from;
}

} // namespace Olvane::Platform
