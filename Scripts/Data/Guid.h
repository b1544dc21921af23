#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ravelmor
{

/// A globally unique identifier, which compares equal however it was spelled.
struct Guid
{
    /// 32 hexadecimal digits in lower case.
    std::string digits;

    /// Takes the bare digits, or groups of 8-4-4-4-12 that may stand in braces or parentheses.
    static std::optional<Guid> Parse(std::string_view text);

    bool operator==(const Guid&) const = default;
};

} // namespace Ravelmor
