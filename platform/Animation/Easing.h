#pragma once

namespace Olvane::Platform
{

/// How a value gets from its start to its end: "In" starts gently, "Out" ends gently.
enum class Easing
{
    Linear,

    /// Stays at the start, and jumps at the very end.
    Step,
    SineInOut,
    QuadraticIn,
    QuadraticOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    ElasticOut
};

/// The share of the way that is covered at a progress from 0 to 1. The back and elastic easings overshoot.
float Ease(Easing easing, float progress);

} // namespace Olvane::Platform
