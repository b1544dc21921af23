#pragma once

#include "Scripts/Game/Alien/AI/BaseAlienFSM.h"

namespace Ravelmor
{

class PatrolActivity;

/// What the machines of all bosses share: they start on patrol, take it up again where they left it, and do nothing
/// more once the boss explodes.
class BossFSM : public BaseAlienFSM
{
public:
    Ref<Ravelmor::PatrolActivity> PatrolActivity;

protected:
    void OnAwaken() override;
    void OnStarted() override;
    AlienState* FirstState() const final { return _patrolState; }
    void OnPlanetExploding() final;

    virtual void OnAlienExploding();

    AlienState* _patrolState = nullptr;

private:
    AlienState* _explodingState = nullptr;
};

} // namespace Ravelmor
