/*
 * Works on vectors component by component and sketches a plane as debug lines. The plane's square
 * is spanned by two perpendicular vectors derived from the normal.
 */
#include "framework/Helpers/EngineHelpers.h"

#include "platform/Graphics/DebugDraw.h"

#include <algorithm>
#include <array>

namespace Olvane::Engine::EngineHelpers
{

namespace
{

float ClampToPair(float value, Vector2 minMax)
{
    // The lower bound is tested first, so the inverted pair (5, 2) turns 3 into 5 but 7 into 2.
    return value < minMax.x ? minMax.x : std::min(value, minMax.y);
}

/// Zero for a normal that has no direction.
Vector3 DirectionInPlane(Vector3 unitNormal)
{
    constexpr Vector3 forward(0, 0, 1);
    constexpr Vector3 up(0, 1, 0);
    // The cross product vanishes for a normal along the z axis, so `up` takes over there: (0, 0,
    // 1) gives (-1, 0, 0).
    const Vector3 direction = NormalizedOrZero(glm::cross(unitNormal, forward));
    return direction != Vector3(0) ? direction : NormalizedOrZero(glm::cross(unitNormal, up));
}

} // namespace

Vector3 ScalarProduct(Vector3 a, Vector3 b)
{
    return a * b;
}

Vector3 Clamp(Vector3 source, Vector3 min, Vector3 max)
{
    return glm::min(glm::max(source, min), max);
}

Vector3 Clamp(Vector3 source, Vector2 minMaxX, Vector2 minMaxY, Vector2 minMaxZ)
{
    return {ClampToPair(source.x, minMaxX), ClampToPair(source.y, minMaxY), ClampToPair(source.z, minMaxZ)};
}

void DrawGizmoPlane(Vector3 position, Vector3 normal)
{
    constexpr Color green = Rgb(0x00FF00);
    constexpr Color red = Rgb(0xFF0000);

    const Vector3 unitNormal = NormalizedOrZero(normal);
    const Vector3 v = DirectionInPlane(unitNormal) * glm::length(normal);
    const Vector3 u = glm::cross(unitNormal, v);
    // The order runs round the square, so neighbours share an edge and the diagonals join corners
    // two apart. A zero normal collapses all four onto `position`.
    const std::array corners{position + v, position + u, position - v, position - u};

    DebugDraw::Line(corners[0], corners[2], green);
    DebugDraw::Line(corners[1], corners[3], green);
    for (std::size_t i = 0; i < corners.size(); ++i)
        DebugDraw::Line(corners[i], corners[(i + 1) % corners.size()], green);
    DebugDraw::Ray(position, normal, red);
}

} // namespace Olvane::Engine::EngineHelpers
