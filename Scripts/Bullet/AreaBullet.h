#pragma once

#include "Scripts/Bullet/Bullet.h"

namespace Ravelmor
{

/// The area gun's shot, which is seen and heard but hits nothing.
class AreaBullet final : public Bullet
{
public:
    float AreaRadius = 0;

    AreaBullet() : Bullet(BulletClassEnum::Area, BulletTypeEnum::Area) {}

    void Serialize(Archive& archive) override;
};

} // namespace Ravelmor
