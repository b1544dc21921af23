/*
 * Decodes UTF-8 one character at a time, and counts, cuts and changes the case of text without
 * splitting a character. Next does the strict decoding, on which the case changes rely; Length and
 * FirstCharacters only tell first bytes from continuation bytes.
 */
#include "platform/Core/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

namespace Olvane::Platform::Utf8
{

namespace
{

/// Changes the first character when `isOfCase` holds for it. A text that begins with a malformed character stays, since
/// the replacement character that stands for it has no case.
std::string ChangeFirstLetter(std::string text, UBool (*isOfCase)(UChar32), UChar32 (*change)(UChar32))
{
    // Next reads a byte without checking for the end, so an empty text must not reach it.
    if (text.empty())
        return text;
    std::size_t end = 0;
    const auto first = static_cast<UChar32>(Next(text, end));
    if (isOfCase(first) == 0)
        return text;

    std::array<char, U8_MAX_LENGTH> changed{};
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(changed.data(), length, change(first));
    // `end` is the old character's length in bytes, which may differ from the new one's.
    text.replace(0, end, changed.data(), static_cast<std::size_t>(length));
    return text;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset)
{
    // Indexed by length in bytes; a smaller value was encoded with more bytes than it needs and is
    // refused.
    constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

    // Moves on by one byte at once, so that a malformed character costs one byte and reading
    // resumes at the next.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    // A single leading one marks a continuation byte, which cannot start a character. The last
    // test catches a character cut off by the end of the text.
    if (length == 1 || length > 4 || offset + length - 1 > text.size())
        return ReplacementCharacter;

    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(offset, length - 1))
    {
        if (!IsContinuation(byte))
            return ReplacementCharacter;
        // Each byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        character = character << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < SmallestOfLength[length] || character > 0x10FFFF || isSurrogate)
        return ReplacementCharacter;
    offset += length - 1;
    return character;
}

std::size_t Length(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, std::not_fn(IsContinuation)));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    // Stops at the first byte of the character after the last one wanted, so that one keeps its
    // continuation bytes.
    for (std::size_t started = 0; end < text.size(); ++end)
        if (!IsContinuation(text[end]) && started++ == count)
            break;
    return text.substr(0, end);
}

std::string LowerFirstLetter(std::string text)
{
    return ChangeFirstLetter(std::move(text), u_isupper, u_tolower);
}

std::string UpperFirstLetter(std::string text)
{
    return ChangeFirstLetter(std::move(text), u_islower, u_toupper);
}

} // namespace Olvane::Platform::Utf8
