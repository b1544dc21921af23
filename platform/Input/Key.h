#pragma once

namespace Olvane::Platform
{

/// A key by its place on the keyboard, named after what it does in the US layout.
enum class Key : char32_t
{
    Unknown = 0,
    Backspace = U'\b',
    Tab = U'\t',
    Enter = U'\r',
    Escape = 0x1B,
    Space = U' ',
    BackQuote = U'`',
    Delete = 0x7F,

    // Past the last code point, so that they cannot be taken for the key of a character.
    LeftArrow = 0x110000,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End
};

/// The key that types this digit or lower-case letter in the US layout.
constexpr Key KeyOf(char32_t character)
{
    return static_cast<Key>(character);
}

} // namespace Olvane::Platform
