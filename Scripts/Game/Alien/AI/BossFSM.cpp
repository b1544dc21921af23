/*
 * Creates the patrol and exploding states, and enters the latter when the alien reports its
 * explosion. `_patrolState` is null until this `OnAwaken` has run, so a derived class must call it
 * before wiring anything to patrol.
 */
#include "Scripts/Game/Alien/AI/BossFSM.h"

#include "Scripts/Game/Alien/AI/PatrolActivity.h"
#include "Scripts/Game/Alien/Alien.h"

namespace Ravelmor
{

void BossFSM::OnAwaken()
{
    BaseAlienFSM::OnAwaken();
    _explodingState = &CreateAndAddState("Exploding");
    _patrolState = &CreateAndAddState("Patrol");
    _patrolState->Entered.Subscribe(&*PatrolActivity, &Activity::Resume);
    _patrolState->Exited.Subscribe(&*PatrolActivity, &Activity::Pause);
}

void BossFSM::OnStarted()
{
    BaseAlienFSM::OnStarted();
    _alien->Exploding.Subscribe(this, &BossFSM::OnAlienExploding);
}

void BossFSM::OnPlanetExploding()
{
    // A boss that is already dying ignores the planet's end.
    if (_alien->IsLiving())
        BaseAlienFSM::OnPlanetExploding();
}

void BossFSM::OnAlienExploding()
{
    SetCurrentState(_explodingState);
}

} // namespace Ravelmor
