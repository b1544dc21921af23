#pragma once

#include <cstdint>

namespace Olvane::Platform
{

/// How a shape meets what lies under it: by covering it, or by adding its light to it.
enum class Blend : std::uint8_t
{
    Normal,
    Additive
};

} // namespace Olvane::Platform
