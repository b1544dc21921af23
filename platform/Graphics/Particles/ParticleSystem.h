#pragma once

#include "platform/Graphics/Particles/Particle.h"
#include "platform/Graphics/Visual.h"

namespace Olvane::Platform
{

/// Whether a call also reaches the particle systems on the objects below.
enum class Reach
{
    ThisOnly,
    WithChildren
};

/// Emits and draws particles. They draw from a generator of their own, so they cannot change the course of a run.
/// Being disabled removes them all.
class ParticleSystem final : public Visual
{
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    const ParticleSettings& Settings() const { return _settings; }

    /// Begins a new cycle, unless the object is inactive. The burst comes with the next step, so the object can still
    /// be put in its place.
    void Play(Reach reach = Reach::WithChildren);

    /// Ends the emission; the particles live out their time.
    void Stop(Reach reach = Reach::WithChildren);

    /// True while it has particles or is still to emit some.
    bool IsAlive(Reach reach) const;

    /// Moves it on by hand, on top of what the frames do.
    void Advance(float seconds, Reach reach = Reach::WithChildren);

    /// The living particles as they are drawn, in world space and oldest first.
    template <class Visitor>
    void ForEachQuad(Visitor visit) const
    {
        const Affine toWorld = ToWorld();
        for (const Particle& particle : _particles)
            if (particle.Death() > _clock)
                visit(QuadOf(particle, toWorld));
    }

    void Draw(DrawList& list) const override;

    static void StepAll();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void BeginEmitting();
    void Step(float seconds);
    void EmitDue();
    void EmitBurstsDue();
    void EmitStreamDue();
    void Emit(double birth);

    Affine ToWorld() const;
    SpriteQuad QuadOf(const Particle& particle, const Affine& toWorld) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;

    // Times on the system's own clock.
    double _clock = 0;
    double _emissionEnd = 0;
    double _nextBurst = 0;
    double _nextInStream = 0;
    double _lastDeath = 0;
    bool _isEmitting = false;
};

} // namespace Olvane::Platform
