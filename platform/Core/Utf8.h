#pragma once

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

} // namespace Olvane::Platform::Utf8
