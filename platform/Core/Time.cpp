/*
 * Advances the clocks once per frame and converts scaled time into fixed steps.
 */
#include "platform/Core/Time.h"

#include <algorithm>

namespace Olvane::Platform
{

void Time::SetScale(float scale)
{
    // Not-a-number fails the comparison too and becomes 0.
    State()._scale = scale > 0 ? scale : 0;
}

int Time::BeginFrame(double elapsed)
{
    Time& time = State();
    ++time._frameCount;
    time._realTime += elapsed;
    time._unscaledFrameTime = std::min(static_cast<float>(elapsed), MaxFrameTime);
    time._frameTime = time._unscaledFrameTime * time._scale;
    time._scaledClock += time._frameTime;

    time._unsteppedTime += time._frameTime;
    const auto dueSteps = static_cast<int>(time._unsteppedTime / FixedStep);
    // The remainder carries over: 0.05 seconds give 2 steps and leave about 0.01.
    time._unsteppedTime -= dueSteps * static_cast<double>(FixedStep);
    return dueSteps;
}

} // namespace Olvane::Platform
