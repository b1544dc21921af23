/*
 * Writes the three numbers in decimal, joined by dots and without padding.
 */
#include "framework/Components/App/Version.h"

#include <fmt/core.h>

namespace Olvane::Engine
{

std::string Version::ToString() const
{
    return fmt::format("{}.{}.{}", Major, Minor, Build);
}

} // namespace Olvane::Engine
