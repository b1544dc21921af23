#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{
class ParticleSystem;
} // namespace Olvane::Platform

namespace Olvane::Engine
{

/// Keeps its object's particle system, and those below it, moving by real time while the time scale is 0.
class UnscaledTimeParticleSystem : public SceneComponent
{
private:
    void OnAwaken() override;
    void OnFrame() override;

    Ref<ParticleSystem> _particleSystem;
};

} // namespace Olvane::Engine
