#pragma once

#include "Scripts/Game/Alien/Alien.h"

namespace Ravelmor
{

/// An alien that, once a bullet has hit it, goes off with a horizontal laser through its own position.
class AlienExploder : public Alien
{
public:
    /// Carries a `LaserBullet`.
    Ref<Template> LaserTemplate;

protected:
    void StartExplosion() override;
    virtual void CreateBullet();
};

} // namespace Ravelmor
