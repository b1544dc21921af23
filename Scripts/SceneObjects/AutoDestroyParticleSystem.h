#pragma once

#include "Scripts/SceneObjects/AutoDestroy.h"

namespace Olvane::Platform
{
class ParticleSystem;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// Also waits for the first particle system on or below its object to die out.
class AutoDestroyParticleSystem final : public AutoDestroy
{
private:
    void OnAwaken() override;
    bool ShouldBeAutoDestroyed() const override;

    Ref<ParticleSystem> _particleSystem;
};

} // namespace Ravelmor
