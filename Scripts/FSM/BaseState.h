#pragma once

#include "platform/Core/Event.h"

#include <string>

namespace Olvane::FSM
{

class FiniteStateMachine;

/// A named phase of a state machine. What it does is hung on its two events, or written in a subclass.
class BaseState
{
public:
    Platform::Event<> Entered;
    Platform::Event<> Exited;

    BaseState(std::string name, FiniteStateMachine& stateMachine) : _name(std::move(name)), _stateMachine(stateMachine)
    {
    }
    virtual ~BaseState() = default;

    const std::string& Name() const { return _name; }

    virtual void Enter() { Entered.Raise(); }
    virtual void Update() {}
    virtual void FixedStep() {}
    virtual void Exit() { Exited.Raise(); }

protected:
    FiniteStateMachine& StateMachine() const { return _stateMachine; }

private:
    std::string _name;
    FiniteStateMachine& _stateMachine;
};

} // namespace Olvane::FSM
