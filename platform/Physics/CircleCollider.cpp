/*
 * Finds the ray's closest approach to a circle centred on the origin, then steps back by half the
 * chord.
 */
#include "platform/Physics/CircleCollider.h"

#include <cmath>

namespace Olvane::Platform
{

std::optional<double> CircleCollider::Intersect(glm::dvec2 origin, glm::dvec2 direction) const
{
    const double radius = _radius;
    if (radius <= 0)
        return std::nullopt;
    if (glm::length(origin) <= radius)
        return 0;

    const double stride = glm::length(direction);
    const double closest = -glm::dot(origin, direction) / (stride * stride);
    const double gap = glm::length(origin + direction * closest);
    if (closest < 0 || gap > radius)
        return std::nullopt;
    // Origin (-3, 0), direction (2, 0) and radius 1 give closest 1.5, gap 0 and a hit at 1.
    return closest - std::sqrt(radius * radius - gap * gap) / stride;
}

} // namespace Olvane::Platform
