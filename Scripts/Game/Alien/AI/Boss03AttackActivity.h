#pragma once

#include "Scripts/Game/Alien/AI/RepeatingActivity.h"

namespace Ravelmor
{

/// A repeating activity that also carries the settings of a beam attack. They do not affect when it executes.
class Boss03AttackActivity : public RepeatingActivity
{
public:
    std::string AttackWaypoint;
    float AttackRadius = 0;
    float MinTimeToAttack = 0;
    float MaxTimeToAttack = 0;

    void Serialize(Archive& archive) override;

protected:
    bool ShouldExecute() override;

private:
    float _timeToAttack = 0;
};

} // namespace Ravelmor
