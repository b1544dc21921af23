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

    /// The living particles as they are drawn, in world space.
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
    /// Births at even intervals, on the system's own clock.
    struct Beat
    {
        int count = 0;
        double next = 0;
        double interval = 1;
        double end = 0;

        bool IsOver() const { return count <= 0 || next > end; }
    };

    void OnEnabled() override;
    void OnDisabled() override;

    bool IsBusy() const;
    void BeginEmitting();
    void Step(float seconds);
    void EmitDue(Beat& beat);
    void Emit(double birth);
    double MostBeatsAlive(const Beat& beat) const;

    Affine ToWorld() const;
    SpriteQuad QuadOf(const Particle& particle, const Affine& toWorld) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    Beat _bursts;
    Beat _stream;
    double _clock = 0;
    double _lastDeath = 0;
};

} // namespace Olvane::Platform
