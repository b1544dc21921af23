#pragma once

#include "platform/Core/Ref.h"
#include "platform/Physics/Collider.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{

/// Where a ray first meets a collider.
struct RayHit
{
    Ref<Collider> collider;
    Vector2 point;
    float distance = 0;
};

namespace Physics
{

/// Every running collider on one of the layers that the ray meets within `length`, nearest first. One that holds the
/// origin is hit at distance 0. The direction's length does not matter, but a ray without one hits nothing.
std::vector<RayHit> RayCastAll(Vector2 origin, Vector2 direction, float length,
                               std::initializer_list<std::string_view> layers);

} // namespace Physics

} // namespace Olvane::Platform
