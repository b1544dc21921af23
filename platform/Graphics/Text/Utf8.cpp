/*
 * Decodes UTF-8 one character per call, taking the sequence's length from the number of leading
 * one bits in its first byte.
 */
#include "platform/Graphics/Text/Utf8.h"

#include <bit>

namespace Olvane::Platform::Utf8
{

char32_t Next(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return ReplacementCharacter;

    char32_t character = lead & (0x7FU >> length);
    for (int count = 1; count < length; ++count)
    {
        // The byte that breaks the sequence stays unread, so the next call starts at it and no
        // valid character is swallowed.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80)
            return ReplacementCharacter;
        character = character << 6 | (text[offset++] & 0x3F);
    }
    return character;
}

} // namespace Olvane::Platform::Utf8
