#pragma once

#include "Scripts/FSM/BaseState.h"
#include "Scripts/Prelude.h"
#include "platform/Core/Ref.h"

namespace Ravelmor
{

class Alien;

/// A state that knows whose it is.
class AlienState : public Olvane::FSM::BaseState
{
public:
    AlienState(std::string name, Olvane::FSM::FiniteStateMachine& stateMachine, Ref<Alien> alien)
        : BaseState(std::move(name), stateMachine), _alien(alien)
    {
    }

protected:
    Ref<Alien> _alien;
};

} // namespace Ravelmor
