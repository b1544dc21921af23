#pragma once

#include "Scripts/Prelude.h"
#include "platform/Core/Math.h"

#include <vector>

namespace Olvane::Platform
{
class Collider;
} // namespace Olvane::Platform

namespace Ravelmor::Playtest
{

/// Something that a laser may meet before it reaches a target.
struct Cover
{
    const Collider* shape = nullptr;

    /// Whether a charged shot damages it.
    bool isBreakable = false;
};

/// Something worth a shot: an alien, or an arm of the last boss. It is good only for the frame that it was seen in.
struct Target
{
    Vector2 position;
    float radius = 0;

    /// The harm that it threatens, divided by the time that is left to prevent it.
    float threat = 0;

    bool isBoss = false;
    const Collider* shape = nullptr;
    std::vector<Cover> covers;
};

/// What is on the screen now, the greatest threat first.
std::vector<Target> SpotTargets();

} // namespace Ravelmor::Playtest
