/*
 * Draws a particle's starting values at random and works out from them how it looks at a given
 * time. Emit makes the particle in the emitter's space, Transformed returns a copy in another
 * space, and QuadAt computes place, size, turn and colour from the age. QuadAt changes nothing, so
 * it may be asked for times in any order.
 */
#include "platform/Graphics/Particles/Particle.h"

#include "platform/Core/Random.h"

#include <algorithm>
#include <cmath>

namespace Olvane::Platform
{

namespace
{

float Pick(Between range, RandomGenerator& random)
{
    // Equal ends take no number from the generator.
    return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

Vector2 PickPoint(const EmitterShape& shape, RandomGenerator& random)
{
    if (shape.extent == Vector2(0))
        return {0, 0};
    if (shape.kind == EmitterShape::Kind::Disc)
        return random.PointInUnitCircle() * shape.extent;
    if (shape.kind == EmitterShape::Kind::Ring)
        return Rotated({1, 0}, random.Range(0.0F, 360.0F)) * shape.extent;
    // Braces evaluate from left to right, which fixes which draw becomes x.
    return Vector2{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)} * shape.extent;
}

/// The seconds that a particle would need at its first speed to get where drag lets it get in `age`.
float FlightTime(float age, float drag)
{
    // Speed decays as exp(-drag * t), and this is its integral. With drag 2 and age 1 it gives
    // about 0.43 seconds, and it nears 1 / drag with time; expm1 keeps precision when the product
    // is tiny.
    return drag > 0 ? -std::expm1(-drag * age) / drag : age;
}

float SizeFactor(const std::vector<float>& steps, float life)
{
    if (steps.empty())
        return 1;
    // `life` must be within 0 to 1. With three steps, 0.75 gives place 1.5, halfway from the
    // second to the third; at 1 the index is already the last, hence the limit on its neighbour.
    const float place = life * static_cast<float>(steps.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], place - static_cast<float>(index));
}

} // namespace

Particle Particle::Emit(const ParticleSettings& settings, double birth, RandomGenerator& random)
{
    const Vector2 origin = PickPoint(settings.shape, random);
    const float heading = settings.direction + Pick({-settings.spread / 2, settings.spread / 2}, random) +
                          (settings.outward ? DegreesOf(origin) : 0);
    return {
        .birth = birth,
        .lifetime = Pick(settings.lifetime, random),
        .origin = origin,
        .velocity = Rotated({Pick(settings.speed, random), 0}, heading),
        .size = Vector2(settings.aspect, 1) * Pick(settings.size, random),
        .rotation = Pick(settings.rotation, random) + (settings.alignToVelocity ? heading : 0),
        .spin = Pick(settings.spin, random),
    };
}

Particle Particle::Transformed(const Affine& transform) const
{
    // By the smaller scale, so that stretching an emitter spreads its particles out without swelling them.
    Particle moved = *this;
    moved.origin = transform.Apply(origin);
    moved.velocity = transform.ApplyToDirection(velocity);
    moved.size *= std::min(glm::length(transform.xAxis), glm::length(transform.yAxis));
    moved.rotation += DegreesOf(transform.xAxis);
    return moved;
}

SpriteQuad Particle::QuadAt(double time, const ParticleSettings& settings) const
{
    // Subtracted as doubles, so that a clock that has run for long doesn't blur the ages.
    const auto age = static_cast<float>(time - birth);
    // A lifetime of zero counts as fully lived instead of being divided by.
    const float life = lifetime > 0 ? std::clamp(age / lifetime, 0.0F, 1.0F) : 1;
    return {
        .sprite = settings.sprite.Get(),
        .center = origin + velocity * FlightTime(age, settings.drag),
        .size = size * SizeFactor(settings.sizeOverLife, life),
        .rotation = rotation + spin * age,
        .color = settings.colorOverLife.ColorAt(life),
        .blend = settings.blend,
    };
}

} // namespace Olvane::Platform
