/*
 * Finds where a ray enters a box centred on the origin by narrowing one interval of direction
 * multiples, axis by axis.
 */
#include "platform/Physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Olvane::Platform
{

std::optional<double> BoxCollider::Intersect(glm::dvec2 origin, glm::dvec2 direction) const
{
    // The ray is inside the box while it is between both pairs of opposite sides.
    double enters = 0;
    double leaves = std::numeric_limits<double>::infinity();
    for (const int axis : {0, 1})
    {
        const double halfSize = _size[axis] / 2;
        if (halfSize <= 0 || (direction[axis] == 0 && std::abs(origin[axis]) > halfSize))
            return std::nullopt;
        if (direction[axis] == 0)
            continue;
        // The ray leaves by this side and enters by the opposite one: half size 1, origin -3 and
        // direction 2 give 1 and 2.
        const double farSide = std::copysign(halfSize, direction[axis]);
        enters = std::max(enters, (-farSide - origin[axis]) / direction[axis]);
        leaves = std::min(leaves, (farSide - origin[axis]) / direction[axis]);
    }
    // An origin inside keeps the initial 0, and a box behind the ray makes `leaves` negative, a
    // miss.
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

} // namespace Olvane::Platform
