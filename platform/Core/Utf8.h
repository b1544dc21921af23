#pragma once

#include <string>
#include <string_view>

namespace Olvane::Platform::Utf8
{

/// Stands for a byte that is no part of a well-formed character.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Reads the character that starts at `offset`, which must lie within the text, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);

/// True for every byte of a character but its first.
constexpr bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// The number of characters, each counted by its first byte.
std::size_t Length(std::string_view text);

/// The first `count` characters, or the whole text when it has fewer. It never ends within a character.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// The text with its first character lowered when that is an upper-case letter, in any script, and otherwise as it is.
/// The lowered character may take more or fewer bytes than before.
std::string LowerFirstLetter(std::string text);

/// The text with its first character raised when that is a lower-case letter, and otherwise as it is.
std::string UpperFirstLetter(std::string text);

} // namespace Olvane::Platform::Utf8
