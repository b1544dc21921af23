#include "platform/Backend/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Olvane::Platform
{

double FramePacer::WaitForNextFrame(int framesPerSecond)
{
    // Counting from when the last frame was due keeps oversleeping from adding up. Time lost to a slow frame is not
    // made up for.
    if (framesPerSecond > 0)
    {
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Olvane::Platform
