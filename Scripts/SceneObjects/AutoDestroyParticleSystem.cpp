/*
 * Looks the particle system up on awakening and vetoes the removal while that system itself is
 * alive; without one there is no veto.
 */
#include "Scripts/SceneObjects/AutoDestroyParticleSystem.h"

#include "platform/Graphics/Particles/ParticleSystem.h"

namespace Ravelmor
{

void AutoDestroyParticleSystem::OnAwaken()
{
    AutoDestroy::OnAwaken();
    _particleSystem = Owner().FindInChildren<ParticleSystem>();
}

bool AutoDestroyParticleSystem::ShouldBeAutoDestroyed() const
{
    return !_particleSystem || !_particleSystem->IsAlive(Reach::ThisOnly);
}

} // namespace Ravelmor
