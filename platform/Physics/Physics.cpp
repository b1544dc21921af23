/*
 * Casts a ray by asking each running collider on the given layers for its distance, then sorts the
 * hits. The direction is normalised first, so distances are world lengths that can be compared
 * with `length`.
 */
#include "platform/Physics/Physics.h"

#include "platform/Scene/RunningList.h"
#include "platform/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Olvane::Platform::Physics
{

std::vector<RayHit> RayCastAll(Vector2 origin, Vector2 direction, float length,
                               std::initializer_list<std::string_view> layers)
{
    const Vector2 heading = NormalizedOrZero(direction);
    // One sum tests all four numbers, since a NaN or an infinity in it cannot add up to something
    // finite.
    if (heading == Vector2(0) || !std::isfinite(origin.x + origin.y + heading.x + heading.y))
        return {};

    std::vector<RayHit> hits;
    RunningList<Collider>::Current().ForEach([&](Collider& collider) {
        if (std::find(layers.begin(), layers.end(), collider.Owner().Layer()) == layers.end())
            return;
        const std::optional<float> distance = collider.DistanceAlong(origin, heading);
        if (distance && *distance <= length)
            hits.push_back({collider, origin + heading * *distance, *distance});
    });
    // Stable, so hits at equal distances, such as several at 0, keep the order of the running
    // list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace Olvane::Platform::Physics
