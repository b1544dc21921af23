/*
 * Lets the base class store where the touch ended, then fires there.
 */
#include "Scripts/Weapon/AreaGun.h"

namespace Ravelmor
{

void AreaGun::PrimaryContactEnd(Vector2 position, float time)
{
    BulletWeapon::PrimaryContactEnd(position, time);
    Fire();
}

} // namespace Ravelmor
