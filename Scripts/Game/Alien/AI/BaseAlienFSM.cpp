/*
 * Builds the retreat state and ties activities to states through their enter and exit events.
 * Enabling subscribes to the planet's explosion and enters the subclass's first state; disabling
 * drops the subscription. Subclasses call this OnAwaken first, since it finds the alien that their
 * own states are given.
 */
#include "Scripts/Game/Alien/AI/BaseAlienFSM.h"

#include "Scripts/Game/Alien/AI/RetreatActivity.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/Shield/Shield.h"

namespace Ravelmor
{

void BaseAlienFSM::OnAwaken()
{
    FiniteStateMachine::OnAwaken();
    // An alien set beforehand wins over the search, and it must be known before the first state is
    // created.
    if (!_alien)
        _alien = Owner().FindInParents<Alien>();
    _retreatState = &CreateAndAddState("Retreat");
    RunDuring(*_retreatState, *RetreatActivity);
}

void BaseAlienFSM::OnEnabled()
{
    FiniteStateMachine::OnEnabled();
    // Outside a level there is no planet to watch, and no state is entered.
    if (_alien->Level() == nullptr)
        return;
    _watchedPlanet = _alien->LevelPlanet();
    _watchedPlanet->Exploding.Subscribe(this, &BaseAlienFSM::OnPlanetExploding);
    SetCurrentState(FirstState());
}

void BaseAlienFSM::OnDisabled()
{
    FiniteStateMachine::OnDisabled();
    // The exchange clears the field, so a second disabling has nothing left to unsubscribe.
    if (const Ref<Planet> planet = std::exchange(_watchedPlanet, nullptr))
        planet->Exploding.Unsubscribe(this, &BaseAlienFSM::OnPlanetExploding);
}

void BaseAlienFSM::OnPlanetExploding()
{
    SetCurrentState(_retreatState);
}

void BaseAlienFSM::SetShields(bool turnOn)
{
    for (const Ref<Shield>& shield : _alien->Shields)
        shield->SetShieldState(turnOn);
}

AlienState& BaseAlienFSM::CreateState(std::string name)
{
    // A list never moves its elements, so the references handed out here, and the pointers kept to
    // them, stay valid as more states are added.
    return _ownedStates.emplace_back(std::move(name), *this, _alien);
}

AlienState& BaseAlienFSM::CreateAndAddState(std::string name)
{
    AlienState& state = CreateState(std::move(name));
    AddState(state);
    return state;
}

void BaseAlienFSM::RunDuring(AlienState& state, Activity& activity)
{
    state.Entered.Subscribe(&activity, &Activity::Run);
    state.Exited.Subscribe(&activity, &Activity::Stop);
}

} // namespace Ravelmor
