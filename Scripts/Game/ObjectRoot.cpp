/*
 * Moves the scene object of an alien or a bullet under the node kept for its kind.
 */
#include "Scripts/Game/ObjectRoot.h"

#include "Scripts/Bullet/Bullet.h"
#include "Scripts/Game/Alien/Alien.h"

namespace Ravelmor
{

void ObjectRoot::AddAlien(Alien& alien) const
{
    alien.Owner().SetParent(&*Aliens);
}

void ObjectRoot::AddBullet(Bullet& bullet) const
{
    bullet.Owner().SetParent(&*Bullets);
}

} // namespace Ravelmor
