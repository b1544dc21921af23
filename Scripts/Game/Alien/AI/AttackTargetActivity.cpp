/*
 * Attacks on each running frame with a target in range. Whether the target lives is checked only
 * in AttackTarget, so Executed is raised for a dead one too.
 */
#include "Scripts/Game/Alien/AI/AttackTargetActivity.h"

#include "Scripts/Game/Alien/Alien.h"

namespace Ravelmor
{

bool AttackTargetActivity::ShouldExecute()
{
    return _alien->Target() != nullptr && _alien->IsInAttackRange();
}

void AttackTargetActivity::Execute()
{
    Activity::Execute();
    AttackTarget();
}

void AttackTargetActivity::AttackTarget()
{
    if (_alien->Target()->IsLiving())
        _alien->Attack();
}

} // namespace Ravelmor
