/*
 * Maps progress to the share of the way covered, leaving the curves to GLM. Both ends are settled
 * first, so the switch only sees progress strictly between 0 and 1.
 */
#include "platform/Animation/Easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Olvane::Platform
{

float Ease(Easing easing, float progress)
{
    // The ends are exact, which the elastic curve alone would not make them.
    if (progress >= 1)
        return 1;
    // The negation catches NaN as well, which a plain comparison with 0 would let through to the
    // curves.
    if (!(progress > 0))
        return 0;

    switch (easing)
    {
    case Easing::Linear:
        return progress;
    case Easing::Step:
        // The jump to 1 comes from the check at the top.
        return 0;
    case Easing::SineInOut:
        return glm::sineEaseInOut(progress);
    case Easing::QuadraticIn:
        return glm::quadraticEaseIn(progress);
    case Easing::QuadraticOut:
        return glm::quadraticEaseOut(progress);
    case Easing::CubicIn:
        return glm::cubicEaseIn(progress);
    case Easing::CubicOut:
        return glm::cubicEaseOut(progress);
    case Easing::CubicInOut:
        return glm::cubicEaseInOut(progress);
    case Easing::BackIn:
        return glm::backEaseIn(progress);
    case Easing::BackOut:
        return glm::backEaseOut(progress);
    case Easing::ElasticOut:
        return glm::elasticEaseOut(progress);
    }
    // Reached only by a value outside the named easings, which then runs linearly.
    return progress;
}

} // namespace Olvane::Platform
