#pragma once

#include "Scripts/FSM/FiniteStateMachine.h"
#include "Scripts/Game/Alien/AI/AlienState.h"

#include <list>

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Activity;
class Bullet;
class Planet;
class RetreatActivity;

/// What the machines of all aliens share: each enters its first state when its alien is activated inside a level, and
/// retreats when the planet explodes.
class BaseAlienFSM : public Olvane::FSM::FiniteStateMachine
{
public:
    Ref<Ravelmor::RetreatActivity> RetreatActivity;

    /// Without this, the alien is found among the parents.
    void SetAlien(Ref<Alien> alien) { _alien = alien; }

    virtual void Serialize(Archive& /*archive*/) {}

    virtual void OnZoomInFinished() {}

    /// What this writes stays in the instance until it is overridden again.
    virtual void ApplyOverrides() {}
    virtual void OnBulletHit(Bullet& /*bullet*/) {}

protected:
    void OnAwaken() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual AlienState* FirstState() const = 0;
    virtual void OnPlanetExploding();
    virtual void SetShields(bool turnOn);

    /// A state that the machine owns but does not list.
    AlienState& CreateState(std::string name);
    AlienState& CreateAndAddState(std::string name);

    /// Runs the activity on entering the state and stops it on leaving.
    static void RunDuring(AlienState& state, Activity& activity);

    Ref<Alien> _alien;
    AlienState* _retreatState = nullptr;

private:
    std::list<AlienState> _ownedStates;

    /// Remembered because the alien has let go of its level by the time the machine is disabled.
    Ref<Planet> _watchedPlanet;
};

} // namespace Ravelmor
