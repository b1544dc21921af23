/*
 * Looks the particle system up once, on awakening, and then advances it by hand in frames without
 * scaled time; an object without one is left alone.
 */
#include "framework/Components/Animations/UnscaledTimeParticleSystem.h"

#include "platform/Core/Time.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"

namespace Olvane::Engine
{

void UnscaledTimeParticleSystem::OnAwaken()
{
    _particleSystem = Owner().Find<ParticleSystem>();
}

void UnscaledTimeParticleSystem::OnFrame()
{
    if (_particleSystem && Time::Scale() <= 0)
        _particleSystem->Advance(Time::UnscaledFrameTime(), Reach::WithChildren);
}

} // namespace Olvane::Engine
