#pragma once

#include <chrono>

namespace Olvane::Platform
{

/// Holds a frame rate by sleeping, and measures the frames.
class FramePacer
{
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one. A rate below 1 does not sleep.
    double WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace Olvane::Platform
