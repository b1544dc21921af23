/*
 * Lets the base raise the shields and return to patrol before the boss regenerates.
 */
#include "Scripts/Game/Alien/AI/Boss04FSM.h"

#include "Scripts/Game/Alien/AlienBoss04.h"

namespace Ravelmor
{

void Boss04FSM::RaiseShields()
{
    ShieldCycleBossFSM::RaiseShields();
    _alien->Owner().Get<AlienBoss04>().Regenerate();
}

} // namespace Ravelmor
