/*
 * Maps the raw 32-bit draws of one Mersenne Twister to floats, integer ranges and points in a
 * circle. The same seed and order of calls repeat the same results.
 */
#include "platform/Core/Random.h"

#include "platform/Core/PerEngine.h"

#include <cmath>
#include <random>

namespace Olvane::Platform
{

/// The standard fixes this engine's sequence but not that of its distributions, so the ranges are mapped here.
struct RandomGenerator::Bits : std::mt19937
{
};

RandomGenerator::RandomGenerator(std::uint32_t seed) : _bits(std::make_unique<Bits>())
{
    Seed(seed);
}

RandomGenerator::~RandomGenerator() = default;

void RandomGenerator::Seed(std::uint32_t seed)
{
    _bits->seed(seed);
}

float RandomGenerator::Value()
{
    return static_cast<float>(static_cast<double>((*_bits)()) / Bits::max());
}

float RandomGenerator::Range(float from, float to)
{
    return std::lerp(from, to, Value());
}

int RandomGenerator::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw by the span and keeps the high half: a span of 6 and a draw of 2^31 give 3.
    return static_cast<int>(min + static_cast<std::int64_t>((span * (*_bits)()) >> Bits::word_size));
}

Vector2 RandomGenerator::PointInUnitCircle()
{
    // The square root spreads points evenly by area; a plain radius would crowd the centre.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0F, 360.0F));
}

RandomGenerator& Random()
{
    return PerEngine<RandomGenerator>();
}

} // namespace Olvane::Platform
