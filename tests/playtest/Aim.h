#pragma once

#include "tests/playtest/Targets.h"

#include <optional>
#include <span>

namespace Ravelmor::Playtest
{

/// A swipe that a player means to make.
struct Aim
{
    Vector2 from;
    Vector2 to;
    bool isCharged = false;
};

/// The swipe that goes through the greatest threat within reach and takes most of the others with it. It is a charged
/// one only when no plain one would hurt that target. `targets` come with the greatest threat first.
std::optional<Aim> ChooseAim(std::span<const Target> targets, bool canCharge);

/// The same for a charged shot whose finger is already down.
std::optional<Aim> ChooseAimFrom(Vector2 finger, std::span<const Target> targets);

} // namespace Ravelmor::Playtest
