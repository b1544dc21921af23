#include "platform/Physics/Collider.h"

#include "platform/Scene/RunningList.h"
#include "platform/Scene/SceneObject.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Olvane::Platform
{

std::optional<float> Collider::DistanceAlong(Vector2 origin, Vector2 direction) const
{
    const Affine toWorld = Owner().LocalToWorld();
    if (!toWorld.IsInvertible())
        return std::nullopt;

    // An affine map keeps proportions along a line, so a multiple of the mapped direction is a distance in the world.
    const glm::dmat2 toLocal = glm::inverse(glm::dmat2(toWorld.xAxis, toWorld.yAxis));
    const glm::dvec2 fromCenter = origin - toWorld.Apply(_offset);
    return Intersect(toLocal * fromCenter, toLocal * glm::dvec2(direction));
}

void Collider::OnEnabled()
{
    RunningList<Collider>::Current().Add(*this);
}

void Collider::OnDisabled()
{
    RunningList<Collider>::Current().Remove(*this);
}

} // namespace Olvane::Platform
