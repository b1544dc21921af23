#pragma once

#include <compare>
#include <string>

namespace Olvane::Engine
{

/// A three-part version number.
struct Version
{
    int Major = 0;
    int Minor = 0;
    int Build = 0;

    /// As in "1.2.3".
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

} // namespace Olvane::Engine
