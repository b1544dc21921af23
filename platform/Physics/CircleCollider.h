#pragma once

#include "platform/Physics/Collider.h"

namespace Olvane::Platform
{

/// A disc that rays can hit. An uneven scale stretches it along with the object's picture.
class CircleCollider final : public Collider
{
public:
    explicit CircleCollider(float radius = 0.5F, Vector2 offset = {0, 0}) : Collider(offset), _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    std::optional<double> Intersect(glm::dvec2 origin, glm::dvec2 direction) const override;

    float _radius;
};

} // namespace Olvane::Platform
