#pragma once

#include "Scripts/Game/Alien/AI/Activity.h"

namespace Ravelmor
{

class IntervalTimerActivity;

/// Finishes once the time to attack has run out and the boss is near its attack waypoint.
class Boss03CanAttackActivity : public Activity
{
public:
    float AttackRadius = 0;
    std::string AttackWaypoint;
    Ref<IntervalTimerActivity> RemainingTimeToAttack;

    void Serialize(Archive& archive) override;

protected:
    void OnAwaken() override;
    void Execute() override;

private:
    Ref<SceneObject> _attackWaypoint;
};

} // namespace Ravelmor
