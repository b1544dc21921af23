/*
 * Inverts maps of the plane through the determinant of their axes, and turns directions into
 * degrees and back into rotations.
 */
#include "platform/Core/Math.h"

#include <cmath>

namespace Olvane::Platform
{

namespace
{

float Determinant(const Affine& map)
{
    return map.xAxis.x * map.yAxis.y - map.yAxis.x * map.xAxis.y;
}

} // namespace

bool Affine::IsInvertible() const
{
    // Besides zero, this refuses subnormal, infinite and not-a-number determinants.
    return std::isnormal(Determinant(*this));
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant(*this);
    Affine inverse{Vector2(yAxis.y, -xAxis.y) / determinant, Vector2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes above. With a scale of 2 and origin (4, 0), the new origin is (-2,
    // 0).
    inverse.origin = -inverse.ApplyToDirection(origin);
    return inverse;
}

float DegreesOf(Vector2 direction)
{
    return glm::degrees(std::atan2(direction.y, direction.x));
}

Vector2 Rotated(Vector2 vector, float degrees)
{
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace Olvane::Platform
