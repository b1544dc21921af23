/*
 * Extends a repeating activity with stored attack settings and leaves the decision when to execute
 * to the base class. Serialize handles the base's fields first, then the waypoint, radius and time
 * bounds.
 */
#include "Scripts/Game/Alien/AI/Boss03AttackActivity.h"

#include "platform/Core/Time.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void Boss03AttackActivity::Serialize(Archive& archive)
{
    RepeatingActivity::Serialize(archive);
    archive.Field("AttackWaypoint", AttackWaypoint);
    archive.Field("AttackRadius", AttackRadius);
    archive.Field("MinTimeToAttack", MinTimeToAttack);
    archive.Field("MaxTimeToAttack", MaxTimeToAttack);
}

bool Boss03AttackActivity::ShouldExecute()
{
    _timeToAttack -= Time::FrameTime();
    return RepeatingActivity::ShouldExecute();
}

} // namespace Ravelmor
