/*
 * Checks two conditions at each execution and finishes when both hold: the countdown it is linked
 * to has ended, and the boss is within `AttackRadius` of a waypoint looked up by name once, on
 * awakening.
 */
#include "Scripts/Game/Alien/AI/Boss03CanAttackActivity.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Game/Alien/AI/IntervalTimerActivity.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/GamePositions.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void Boss03CanAttackActivity::Serialize(Archive& archive)
{
    Activity::Serialize(archive);
    archive.Field("AttackRadius", AttackRadius);
    archive.Field("AttackWaypoint", AttackWaypoint);
}

void Boss03CanAttackActivity::OnAwaken()
{
    Activity::OnAwaken();
    _attackWaypoint = _alien->Game().GamePositions->FindWaypointSafe(AttackWaypoint);
}

void Boss03CanAttackActivity::Execute()
{
    Activity::Execute();
    // Without a waypoint this never finishes, and so never leads to an attack.
    if (!_attackWaypoint || !RemainingTimeToAttack->IsFinished())
        return;
    if (PlanarDistance(_alien->Owner().Position(), _attackWaypoint->Position()) <= AttackRadius)
        Finish();
}

} // namespace Ravelmor
