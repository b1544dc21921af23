#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace Olvane::Platform
{

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;

/// The colour written as 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1)
{
    const auto channel = [hex](unsigned shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

/// An upright rectangle, from its lower left corner.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The left and bottom edges are inside, the right and top edges are not.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Top(); }

    bool operator==(const Rect&) const = default;
};

/// A map of the plane that keeps lines straight: where the two axes and the origin end up.
struct Affine
{
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin{0, 0};

    Vector2 Apply(Vector2 point) const { return origin + ApplyToDirection(point); }
    Vector2 ApplyToDirection(Vector2 direction) const { return xAxis * direction.x + yAxis * direction.y; }

    /// False when a zero scale has flattened the plane, so that there is no inverse.
    bool IsInvertible() const;
    Affine Inverse() const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }
};

/// A vector no longer than this has no direction.
inline constexpr float NegligibleLength = 0.00001F;

/// The unit vector, or the zero vector for one that has no direction.
template <class Vector>
Vector NormalizedOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > NegligibleLength ? vector / length : Vector(0);
}

/// One step of at most `maxDistance`, landing on the target when it is closer than that.
inline Vector3 StepToward(Vector3 from, Vector3 target, float maxDistance)
{
    const Vector3 way = target - from;
    const float distance = glm::length(way);
    return distance <= maxDistance || distance == 0 ? target : from + way * (maxDistance / distance);
}

/// The distance in x and y alone.
inline float PlanarDistance(Vector3 a, Vector3 b)
{
    return glm::distance(Vector2(a), Vector2(b));
}

/// Limits a share to between 0 and 1. Unlike a clamp, it also turns not-a-number into 0.
inline float LimitedToUnit(float value)
{
    return value > 0 ? glm::min(value, 1.0F) : 0;
}

/// Turned counter-clockwise by a right angle.
inline Vector2 Perpendicular(Vector2 vector)
{
    return {-vector.y, vector.x};
}

/// Turned counter-clockwise about the view axis.
Vector2 Rotated(Vector2 vector, float degrees);

/// Counter-clockwise from the x axis, from -180 to 180.
float DegreesOf(Vector2 direction);

} // namespace Olvane::Platform
