/*
 * Chooses one far point per run and flies to the marker that the alien keeps there. Later moves of
 * the alien's target do not change the course.
 */
#include "Scripts/Game/Alien/AI/RetreatActivity.h"

#include "Scripts/Game/Alien/Alien.h"

namespace Ravelmor
{

namespace
{

constexpr float RetreatDistance = 10000;

} // namespace

void RetreatActivity::OnRun()
{
    ApproachTargetActivity::OnRun();
    Target = nullptr;
}

void RetreatActivity::SelectTarget()
{
    const BaseObject* fledFrom = _alien->Target();
    if (Target || fledFrom == nullptr)
        return;
    const Vector3 position = _alien->Owner().Position();
    const float x = fledFrom->Owner().Position().x;
    // Flees to the side it is already on: at x = 3 with the target at x = 5, it heads for 5 -
    // 10000 = -9995 at its own height.
    _alien->Retreat({position.x <= x ? x - RetreatDistance : x + RetreatDistance, position.y});
    Target = _alien->RetreatPoint();
}

} // namespace Ravelmor
