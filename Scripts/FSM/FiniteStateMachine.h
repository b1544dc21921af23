#pragma once

#include "Scripts/FSM/BaseState.h"
#include "framework/BehaviourAware.h"

#include <map>

namespace Olvane::FSM
{

/// Keeps one state current and steps it; deactivation leaves it without one. It does not own its states, which must
/// last as long as it runs.
class FiniteStateMachine : public Engine::BehaviourAware
{
public:
    using StateMap = std::map<std::string, BaseState*, std::less<>>;

    const StateMap& States() const { return _states; }
    BaseState* CurrentState() const { return _currentState; }

    // A name that is taken throws `ArgumentException`.
    virtual void AddState(BaseState& state);
    virtual void AddState(const std::string& name, BaseState& state);

    /// Throws `KeyNotFoundException` for an unknown name.
    virtual BaseState& GetState(std::string_view name) const;

    /// Exits the current state and enters the new one, even when they are the same. It need not have been added.
    virtual void SetCurrentState(BaseState* state);

protected:
    void OnDisabled() override;
    void OnFrame() override;
    void OnFixedStep() override;

private:
    BaseState* _currentState = nullptr;
    StateMap _states;
};

} // namespace Olvane::FSM
