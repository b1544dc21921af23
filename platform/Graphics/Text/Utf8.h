#pragma once

#include <string_view>

namespace Olvane::Platform::Utf8
{

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The character that starts at `offset`, which moves past it. A byte that starts none gives the replacement character.
char32_t Next(std::string_view text, std::size_t& offset);

} // namespace Olvane::Platform::Utf8
