/*
 * Loads the waypoints and passes bullet hits on to the state machine, which hears of them after
 * the base class.
 */
#include "Scripts/Game/Alien/AlienBoss01.h"

#include "Scripts/Game/Alien/AI/BaseAlienFSM.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void AlienBoss01::Serialize(Archive& archive)
{
    AlienBoss::Serialize(archive);
    archive.Field("Waypoints", Waypoints);
}

void AlienBoss01::OnBulletHit(Bullet& bullet)
{
    AlienBoss::OnBulletHit(bullet);
    _stateMachine->OnBulletHit(bullet);
}

} // namespace Ravelmor
