#pragma once

#include "platform/Input/Key.h"

#include <string>
#include <string_view>

namespace Olvane::Platform
{

/// One line of text with a caret. Whatever it is given, it holds valid UTF-8 without control characters. Positions
/// are byte offsets that lie between characters.
class LineEditor
{
public:
    const std::string& Text() const { return _text; }

    /// Leaves the caret at the end.
    void SetText(std::string_view text);

    /// In characters; 0 is no limit. Cuts a text that is longer.
    void SetLengthLimit(int limit);

    /// Inserts at the caret as much as fits, leaving out the characters of `refused`.
    void Insert(std::string_view text, std::string_view refused = {});

    /// Carries out an editing key, and ignores any other.
    void Press(Key key);

    std::size_t Caret() const { return _caret; }
    void SetCaret(std::size_t position) { _caret = position; }

    /// One character on or back, stopping at the ends.
    std::size_t After(std::size_t position) const;
    std::size_t Before(std::size_t position) const;

private:
    bool IsFull() const;
    void Erase(std::size_t from, std::size_t to);

    std::string _text;
    std::size_t _caret = 0;
    int _lengthLimit = 0;
};

} // namespace Olvane::Platform
