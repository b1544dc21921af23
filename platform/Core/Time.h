#pragma once

#include "platform/Core/PerEngine.h"

namespace Olvane::Platform
{

/// The engine's clocks, in seconds. Every reading is fixed when the frame starts, so a run depends only on the frame
/// times that it is given.
class Time
{
public:
    /// No frame counts for more than this, so that a stall does not teleport anything.
    static constexpr float MaxFrameTime = 0.1F;
    static constexpr float FixedStep = 0.02F;

    static float FrameTime() { return State()._frameTime; }
    static float UnscaledFrameTime() { return State()._unscaledFrameTime; }

    /// The sum of the scaled frame times.
    static float ScaledClock() { return static_cast<float>(State()._scaledClock); }

    /// Time since the engine started, stalls included.
    static double RealTime() { return State()._realTime; }

    /// The first frame is number 1.
    static int FrameCount() { return State()._frameCount; }

    static float Scale() { return State()._scale; }

    /// Applies from the next frame on. A negative scale counts as 0.
    static void SetScale(float scale);

    /// Moves the clocks on by the real time since the last frame, and returns the number of fixed steps that are due.
    static int BeginFrame(double elapsed);

private:
    static Time& State() { return PerEngine<Time>(); }

    float _frameTime = 0;
    float _unscaledFrameTime = 0;
    float _scale = 1;
    int _frameCount = 0;
    double _scaledClock = 0;
    double _realTime = 0;
    double _unsteppedTime = 0;
};

} // namespace Olvane::Platform
