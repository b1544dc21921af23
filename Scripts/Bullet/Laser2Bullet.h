#pragma once

#include "Scripts/Bullet/LaserBullet.h"

namespace Ravelmor
{

/// The charged laser, which also damages shields.
class Laser2Bullet final : public LaserBullet
{
public:
    Laser2Bullet() : LaserBullet(BulletTypeEnum::Laser2) {}
};

} // namespace Ravelmor
