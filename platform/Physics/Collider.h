#pragma once

#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

#include <optional>

namespace Olvane::Platform
{

/// A shape that rays can hit while it runs. It follows its object's position, rotation and scale, and is on that
/// object's layer. Scaled to nothing along either axis, it has no area and is never hit.
class Collider : public SceneComponent
{
public:
    /// How far a ray with a unit direction travels before it meets the shape: 0 from inside, nothing for a miss.
    std::optional<float> DistanceAlong(Vector2 origin, Vector2 direction) const;

protected:
    /// The same about the shape's centre, in multiples of a direction of any length. A small scale makes the numbers
    /// in this space large, hence the doubles.
    virtual std::optional<double> Intersect(glm::dvec2 origin, glm::dvec2 direction) const = 0;

    explicit Collider(Vector2 offset) : _offset(offset) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The shape's centre in its object's space.
    Vector2 _offset;
};

} // namespace Olvane::Platform
