#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"
#include "platform/Scene/SceneObject.h"

namespace Ravelmor
{

class Alien;
class Bullet;

/// The two nodes of the level scene under which the aliens and the bullets are gathered.
class ObjectRoot final : public BehaviourAware
{
public:
    Ref<SceneObject> Aliens;
    Ref<SceneObject> Bullets;

    void AddAlien(Alien& alien) const;
    void AddBullet(Bullet& bullet) const;
};

} // namespace Ravelmor
