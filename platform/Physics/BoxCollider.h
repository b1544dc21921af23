/*
 * Gives a collider a width and height that are read at each ray test, so a new size counts from
 * the next cast.
 */
#pragma once

#include "platform/Physics/Collider.h"

namespace Olvane::Platform
{

/// A rectangle that rays can hit.
class BoxCollider final : public Collider
{
public:
    explicit BoxCollider(Vector2 size = {1, 1}, Vector2 offset = {0, 0}) : Collider(offset), _size(size) {}

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

private:
    std::optional<double> Intersect(glm::dvec2 origin, glm::dvec2 direction) const override;

    // Full width and height, halved in the test.
    Vector2 _size;
};

} // namespace Olvane::Platform
