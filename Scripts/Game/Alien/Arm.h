#pragma once

#include "Scripts/Game/BaseObject.h"

namespace Olvane::Platform
{
class Image;
class ParticleSystem;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Alien;

/// A limb of the last boss that can be shot down and regrown.
class Arm : public BaseObject
{
public:
    /// Shown while the arm is unharmed.
    Ref<Image> StateImage;

    // Both are optional.
    Ref<ParticleSystem> RegeneratePS;
    Ref<ParticleSystem> DamagedPS;

    Ravelmor::Alien* Alien() const { return _alien.Get(); }

    /// Leaves an unharmed arm alone.
    virtual void Regenerate();

protected:
    void OnAwaken() override;
    void Initialize() override;
    void OnAppliedDamage(BaseObject* damageSource, float damage) override;

private:
    Ref<Ravelmor::Alien> _alien;
};

} // namespace Ravelmor
