#pragma once

#include "platform/Graphics/DrawList.h"
#include "platform/Graphics/Particles/ParticleSettings.h"

namespace Olvane::Platform
{

class RandomGenerator;

/// A particle as it was at birth. How it looks later follows from its age, so it is never stepped and costs nothing
/// in a frame that is not drawn.
struct Particle
{
    double birth = 0;
    float lifetime = 0;
    Vector2 origin;
    Vector2 velocity;
    Vector2 size;
    float rotation = 0;
    float spin = 0;

    /// In the emitter's own space.
    static Particle Emit(const ParticleSettings& settings, double birth, RandomGenerator& random);

    double Death() const { return birth + lifetime; }

    /// The same particle in the space that the transform leads to.
    Particle Transformed(const Affine& transform) const;
    SpriteQuad QuadAt(double time, const ParticleSettings& settings) const;
};

} // namespace Olvane::Platform
