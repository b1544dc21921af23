/*
 * Brings the accepted spellings of a GUID to one form, so that equality is a plain string
 * comparison.
 */
#include "Scripts/Data/Guid.h"

#include "Scripts/Prelude.h"
#include "platform/Core/Strings.h"

#include <algorithm>
#include <cctype>

namespace Ravelmor
{

namespace
{

/// An x stands for any hexadecimal digit.
constexpr std::string_view GuidLayouts[] = {
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
    "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx",
    "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}",
    "(xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx)",
};

// The unsigned parameter matters: std::isxdigit is undefined for a negative char.
bool IsHexDigit(unsigned char character)
{
    return std::isxdigit(character) != 0;
}

bool FitsLayout(std::string_view text, std::string_view layout)
{
    // Given both ends of both ranges, std::equal also rejects a difference in length.
    return std::equal(text.begin(), text.end(), layout.begin(), layout.end(), [](char actual, char expected) {
        return expected == 'x' ? IsHexDigit(actual) : actual == expected;
    });
}

} // namespace

std::optional<Guid> Guid::Parse(std::string_view text)
{
    std::string spelling = Strings::ToLower(Strings::Trim(text));
    for (const std::string_view layout : GuidLayouts)
    {
        if (FitsLayout(spelling, layout))
        {
            // The punctuation goes only after a layout has matched in full; stripping it first
            // would let misplaced hyphens or unpaired braces through.
            std::erase_if(spelling, [](char character) { return !IsHexDigit(character); });
            return Guid{std::move(spelling)};
        }
    }
    return std::nullopt;
}

} // namespace Ravelmor
