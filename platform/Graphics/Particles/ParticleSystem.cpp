/*
 * Emits particles on two beats, one for bursts and one for the steady stream, both measured on the
 * system's own clock. Step moves the clock and emits what has come due; StepAll does this for the
 * running systems, Advance on request. The stored particles aren't moved, since their look is
 * computed from the clock when drawn. Play, Stop, IsAlive and Advance can also reach systems on
 * descendant objects. Disabling sets the clock back to 0, so the beats and particles timed by it
 * must go too.
 */
#include "platform/Graphics/Particles/ParticleSystem.h"

#include "platform/Core/Exceptions.h"
#include "platform/Core/Numbers.h"
#include "platform/Core/Random.h"
#include "platform/Core/Time.h"
#include "platform/Scene/RunningList.h"
#include "platform/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Olvane::Platform
{

namespace
{

struct ParticleRandom
{
    RandomGenerator generator;
};

template <class Visitor>
void VisitSystemsBelow(const SceneObject& object, Visitor& visit)
{
    for (const SceneObject* child : object.Children())
    {
        for (SceneComponent* component : child->Components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component))
                visit(*system);
        VisitSystemsBelow(*child, visit);
    }
}

// Other systems on the same object aren't visited, only those below it. Nothing here filters out
// inactive children; BeginEmitting turns those away itself.
template <class System, class Visitor>
void VisitSystems(System& system, Reach reach, Visitor visit)
{
    visit(system);
    if (reach == Reach::WithChildren)
        VisitSystemsBelow(system.Owner(), visit);
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : _settings(std::move(settings))
{
    // Written so that NaN is refused too; the duration is the interval between bursts, which
    // EmitDue divides by.
    if (!(_settings.duration > 0))
        throw ArgumentOutOfRangeException("duration");
}

void ParticleSystem::Play(Reach reach)
{
    VisitSystems(*this, reach, [](ParticleSystem& system) { system.BeginEmitting(); });
}

void ParticleSystem::Stop(Reach reach)
{
    // Particles already born live out their time.
    VisitSystems(*this, reach, [](ParticleSystem& system) { system._bursts = system._stream = {}; });
}

bool ParticleSystem::IsAlive(Reach reach) const
{
    bool isAlive = IsBusy();
    if (!isAlive)
        VisitSystems(*this, reach, [&](const ParticleSystem& system) { isAlive = isAlive || system.IsBusy(); });
    return isAlive;
}

void ParticleSystem::Advance(float seconds, Reach reach)
{
    // A step that isn't finite would spoil the clock for good. Zero is allowed and emits what is
    // due right now.
    if (seconds >= 0 && std::isfinite(seconds))
        VisitSystems(*this, reach, [seconds](ParticleSystem& system) { system.Step(seconds); });
}

void ParticleSystem::Draw(DrawList& list) const
{
    ForEachQuad([&](const SpriteQuad& quad) { list.AddSprite(quad); });
}

void ParticleSystem::StepAll()
{
    RunningList<ParticleSystem>::Current().ForEach([](ParticleSystem& system) {
        system.Step(system._settings.realTime ? Time::UnscaledFrameTime() : Time::FrameTime());
    });
}

void ParticleSystem::OnEnabled()
{
    Visual::OnEnabled();
    RunningList<ParticleSystem>::Current().Add(*this);
    if (_settings.playOnEnable)
        BeginEmitting();
}

void ParticleSystem::OnDisabled()
{
    Visual::OnDisabled();
    RunningList<ParticleSystem>::Current().Remove(*this);
    Stop(Reach::ThisOnly);
    _particles.clear();
    _clock = _lastDeath = 0;
}

bool ParticleSystem::IsBusy() const
{
    return _lastDeath > _clock || !_bursts.IsOver() || !_stream.IsOver();
}

void ParticleSystem::BeginEmitting()
{
    if (!IsSwitchedOn() || !Owner().IsActiveInScene())
        return;

    const double start = _clock + _settings.delay;
    const double repeatsFor = _settings.looping ? std::numeric_limits<double>::infinity() : 0;
    // Without looping the end equals the start, which leaves exactly one burst.
    _bursts = {.count = _settings.burst, .next = start, .interval = _settings.duration, .end = start + repeatsFor};
    if (_settings.rate > 0)
    {
        const double gap = 1.0 / _settings.rate;
        // Starting half a gap in keeps births clear of both ends: a rate of 10 for one second
        // gives 0.05, 0.15 and so on to 0.95, exactly ten.
        _stream = {
            .count = 1, .next = start + gap / 2, .interval = gap, .end = start + _settings.duration + repeatsFor};
    }

    // Room for all that can be alive at once, so that emitting allocates nothing; the stream gets twice that, so that
    // the dead are cleared out in batches.
    const double room = _bursts.count * MostBeatsAlive(_bursts) + 2 * _stream.count * MostBeatsAlive(_stream);
    // At a rate of 4, looping, with lives of 2 seconds, at most 9 beats are alive, so the stream
    // gets room for 18.
    _particles.reserve(static_cast<std::size_t>(std::max(SaturateToInt(room), 0)));
}

void ParticleSystem::Step(float seconds)
{
    _clock += seconds;
    EmitDue(_bursts);
    EmitDue(_stream);
}

void ParticleSystem::EmitDue(Beat& beat)
{
    if (beat.IsOver() || beat.next > _clock)
        return;

    // However long the step, only the latest beats can have survivors.
    const double due = std::floor((std::min(_clock, beat.end) - beat.next) / beat.interval) + 1;
    // With next 1, interval 0.25, clock 2 and lives of 0.5 seconds, 5 beats are due but only 3 are
    // emitted: they are born at 1.5, 1.75 and 2, and next becomes 2.25.
    for (int remaining = SaturateToInt(std::min(due, MostBeatsAlive(beat))); remaining > 0; --remaining)
        for (int index = 0; index < beat.count; ++index)
            Emit(beat.next + (due - remaining) * beat.interval);
    beat.next += due * beat.interval;
}

void ParticleSystem::Emit(double birth)
{
    // The dead stay in the list until it is full; if none can be removed then, push_back grows it.
    if (_particles.size() == _particles.capacity())
        std::erase_if(_particles, [this](const Particle& particle) { return particle.Death() <= _clock; });

    const Particle particle = Particle::Emit(_settings, birth, PerEngine<ParticleRandom>().generator);
    const bool isLeftBehind = _settings.space == ParticleSpace::World;
    // The transform is that of this moment, even for a particle born earlier in the step.
    _particles.push_back(isLeftBehind ? particle.Transformed(Owner().LocalToWorld()) : particle);
    _lastDeath = std::max(_lastDeath, particle.Death());
}

double ParticleSystem::MostBeatsAlive(const Beat& beat) const
{
    // The ends of the range may come in either order, and a negative lifetime counts as 0.
    const double longestLife = std::max({_settings.lifetime.min, _settings.lifetime.max, 0.0F});
    return std::floor(std::min(longestLife, beat.end - beat.next) / beat.interval) + 1;
}

Affine ParticleSystem::ToWorld() const
{
    // World particles were already transformed in Emit, so here they get the identity.
    return _settings.space == ParticleSpace::Local ? Owner().LocalToWorld() : Affine();
}

SpriteQuad ParticleSystem::QuadOf(const Particle& particle, const Affine& toWorld) const
{
    return particle.Transformed(toWorld).QuadAt(_clock, _settings);
}

} // namespace Olvane::Platform
