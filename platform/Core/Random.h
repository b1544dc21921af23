#pragma once

#include "platform/Core/Math.h"

#include <cstdint>
#include <memory>

namespace Olvane::Platform
{

/// A seedable source of random numbers that gives the same sequence on every machine.
class RandomGenerator
{
public:
    explicit RandomGenerator(std::uint32_t seed = 1);
    ~RandomGenerator();

    void Seed(std::uint32_t seed);

    /// In [0, 1].
    float Value();

    /// Between the two ends, both included, whichever of them is larger.
    float Range(float from, float to);

    /// In [min, max), or `min` when that range is empty.
    int Range(int min, int max);

    Vector2 PointInUnitCircle();

private:
    struct Bits;
    std::unique_ptr<Bits> _bits;
};

/// The generator that the rules of the game draw from. Anything that is only for show has a generator of its own, so
/// that it cannot change the course of a run.
RandomGenerator& Random();

} // namespace Olvane::Platform
