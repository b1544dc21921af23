/*
 * Keeps states under unique names and passes the frame and fixed steps on to the current one.
 */
#include "Scripts/FSM/FiniteStateMachine.h"

#include "platform/Core/Exceptions.h"

namespace Olvane::FSM
{

void FiniteStateMachine::AddState(BaseState& state)
{
    AddState(state.Name(), state);
}

void FiniteStateMachine::AddState(const std::string& name, BaseState& state)
{
    // A taken name leaves the first state in place, since emplace doesn't overwrite.
    if (!_states.emplace(name, &state).second)
        throw Platform::ArgumentException("A state named '" + name + "' has already been added.", "name");
}

BaseState& FiniteStateMachine::GetState(std::string_view name) const
{
    const auto found = _states.find(name);
    if (found == _states.end())
        throw Platform::KeyNotFoundException(std::string(name));
    return *found->second;
}

void FiniteStateMachine::SetCurrentState(BaseState* state)
{
    if (_currentState != nullptr)
        _currentState->Exit();
    // The switch falls between the two calls: during Exit, CurrentState() still gives the old
    // state, and during Enter it already gives the new one.
    _currentState = state;
    if (_currentState != nullptr)
        _currentState->Enter();
}

void FiniteStateMachine::OnDisabled()
{
    BehaviourAware::OnDisabled();
    // Passing null exits the current state and enters none, so later steps do nothing.
    SetCurrentState(nullptr);
}

void FiniteStateMachine::OnFrame()
{
    if (_currentState != nullptr)
        _currentState->Update();
}

void FiniteStateMachine::OnFixedStep()
{
    if (_currentState != nullptr)
        _currentState->FixedStep();
}

} // namespace Olvane::FSM
