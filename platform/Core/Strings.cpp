/*
 * Lowers, trims, splits and replaces text byte by byte, with replacement built from splitting and
 * joining.
 */
#include "platform/Core/Strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace Olvane::Platform::Strings
{

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return lower;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // In a blank text nothing is found, and the minimum turns npos into the full size.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    // For an empty text npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would match at 0 without end, so the text then stays one piece.
    for (auto end = text.find(separator); !separator.empty() && end != std::string_view::npos;
         end = text.find(separator))
    {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The remainder counts even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    return fmt::to_string(fmt::join(Split(text, from), to));
}

} // namespace Olvane::Platform::Strings
