/*
 * Switches an arm between its unharmed and damaged looks. Damage hides the image and plays the
 * damage particles; Regenerate undoes both and refills the health.
 */
#include "Scripts/Game/Alien/Arm.h"

#include "Scripts/Game/Alien/Alien.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "platform/UI/Image.h"

namespace Ravelmor
{

void Arm::OnAwaken()
{
    BaseObject::OnAwaken();
    _alien = Owner().FindInParents<Ravelmor::Alien>();
}

void Arm::Initialize()
{
    BaseObject::Initialize();
    StateImage->SetSwitchedOn(true);
}

void Arm::Regenerate()
{
    if (Health() >= MaxHealth())
        return;
    SetHealth(MaxHealth());
    // Needed for an arm that was shot down, because ApplyDamage ignores anything that is not
    // living.
    SetLifeState(LifeStateEnum::Alive);
    if (RegeneratePS)
        RegeneratePS->Play();
    if (DamagedPS)
        DamagedPS->Stop();
    StateImage->SetSwitchedOn(true);
}

void Arm::OnAppliedDamage(BaseObject* /*damageSource*/, float /*damage*/)
{
    StateImage->SetSwitchedOn(false);
    if (DamagedPS)
        DamagedPS->Play();
}

} // namespace Ravelmor
