/*
 * Launches a laser as the explosion starts, if DestroyedByBulletType is set.
 */
#include "Scripts/Game/Alien/AlienExploder.h"

#include "Scripts/Bullet/LaserBullet.h"

namespace Ravelmor
{

void AlienExploder::StartExplosion()
{
    Alien::StartExplosion();
    if (DestroyedByBulletType)
        CreateBullet();
}

void AlienExploder::CreateBullet()
{
    const Vector3 position = Owner().Position();
    // The stroke is 200 units long: at x = 30 it runs from -70 to 130. Both ends are set before
    // the launch.
    const Vector3 halfStroke{100, 0, 0};
    auto& laser = LaserTemplate->Instantiate({.position = position, .rotation = 0}).Get<LaserBullet>();
    laser.SetStartPoint(position - halfStroke);
    laser.SetEndPoint(position + halfStroke);
    laser.Launch();
}

} // namespace Ravelmor
