#pragma once

#include "Scripts/Game/Alien/AlienBoss.h"

namespace Ravelmor
{

/// A boss whose shields come and go, and come back at once when the charged laser damages it.
class ShieldCycleBoss : public AlienBoss
{
protected:
    ShieldCycleBoss() = default;

    void OnAppliedDamage(BaseObject* damageSource, float damage) override;
};

} // namespace Ravelmor
