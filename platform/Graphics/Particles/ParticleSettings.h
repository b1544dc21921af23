#pragma once

#include "platform/Core/Ref.h"
#include "platform/Graphics/Blend.h"
#include "platform/Graphics/Gradient.h"
#include "platform/Graphics/Sprite.h"

namespace Olvane::Platform
{

/// A number that each particle draws for itself from between two ends, or that is the same for all.
struct Between
{
    Between(float value) : min(value), max(value) {}
    Between(float from, float to) : min(from), max(to) {}

    float min;
    float max;
};

/// Where particles are born, about the object's origin.
struct EmitterShape
{
    enum class Kind
    {
        Disc,
        Ring,
        Box
    };

    Kind kind = Kind::Box;

    /// Half the width and half the height.
    Vector2 extent{0, 0};

    static EmitterShape Point() { return {}; }
    static EmitterShape Circle(float radius) { return {Kind::Disc, {radius, radius}}; }
    static EmitterShape Ring(float radius) { return {Kind::Ring, {radius, radius}}; }
    static EmitterShape Box(Vector2 size) { return {Kind::Box, size / 2.0F}; }

    /// Along the object's x axis.
    static EmitterShape Line(float length) { return Box({length, 0}); }
};

enum class ParticleSpace
{
    /// Particles move, turn and scale with the object.
    Local,

    /// Particles take the object's transform at birth and are then left behind.
    World
};

/// All that a particle system does, meant for designated initialisers. Times are seconds and angles are degrees,
/// counter-clockwise from the object's x axis.
struct ParticleSettings
{
    Ref<Sprite> sprite;
    Blend blend = Blend::Additive;

    /// Particles at the start of every cycle, and per second throughout it.
    int burst = 0;
    float rate = 0;

    /// The wait before the first cycle, and the length of each. A burst with no rate and no loop takes no time.
    float delay = 0;
    float duration = 1;
    bool looping = false;

    EmitterShape shape;

    /// Particles fly off within `spread` around `direction`. With `outward`, it counts from the way that leads from
    /// the shape's centre to where each was born; a negative speed then draws them in.
    float direction = 0;
    float spread = 360;
    bool outward = false;

    Between lifetime = 1;
    Between speed = 0;

    /// How fast speed is lost: it falls to about a third in 1 / `drag` seconds.
    float drag = 0;

    /// The height; the width is `aspect` times that.
    Between size = 16;
    float aspect = 1;

    /// Factors on the size at even steps from birth to death, blended in between. None leaves the size as it is.
    std::vector<float> sizeOverLife;
    Gradient colorOverLife;

    /// With `alignToVelocity`, the rotation counts from the direction of flight.
    Between rotation = 0;
    Between spin = 0;
    bool alignToVelocity = false;

    ParticleSpace space = ParticleSpace::Local;
    bool playOnEnable = true;

    /// Keeps it moving while the game is paused.
    bool realTime = false;
};

} // namespace Olvane::Platform
