#include "platform/Core/Utf8.h"

#include <array>
#include <bit>

namespace Olvane::Platform::Utf8
{

char32_t Next(std::string_view text, std::size_t& offset)
{
    constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text[offset++]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || offset + length - 1 > text.size())
        return ReplacementCharacter;

    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(offset, length - 1))
    {
        if (!IsContinuation(byte))
            return ReplacementCharacter;
        character = character << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < SmallestOfLength[length] || character > 0x10FFFF || isSurrogate)
        return ReplacementCharacter;
    offset += length - 1;
    return character;
}

} // namespace Olvane::Platform::Utf8
