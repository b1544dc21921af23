#pragma once

#include "platform/Core/Math.h"

#include <array>
#include <cstdint>

namespace Olvane::Platform
{

/// Red, green, blue and alpha, premultiplied.
using Pixel = std::array<std::uint8_t, 4>;

/// A corner as the device draws it: a place on the logical screen and a point of the atlas.
struct Vertex
{
    Vector2 position;
    Vector2 uv;
    Pixel color;

    /// How far the atlas's colour is turned to white.
    float flash;
};

} // namespace Olvane::Platform
