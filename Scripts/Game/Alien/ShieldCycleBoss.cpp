/*
 * Turns all the shields back on when a Laser2Bullet deals damage; other sources, or none, leave
 * them as they are.
 */
#include "Scripts/Game/Alien/ShieldCycleBoss.h"

#include "Scripts/Bullet/Laser2Bullet.h"
#include "Scripts/Game/Shield/Shield.h"

namespace Ravelmor
{

void ShieldCycleBoss::OnAppliedDamage(BaseObject* damageSource, float /*damage*/)
{
    if (dynamic_cast<Laser2Bullet*>(damageSource) == nullptr)
        return;
    for (const Ref<Shield>& shield : Shields)
        shield->TurnOn();
}

} // namespace Ravelmor
