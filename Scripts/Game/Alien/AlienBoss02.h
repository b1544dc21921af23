#pragma once

#include "Scripts/Game/Alien/ShieldCycleBoss.h"

namespace Ravelmor
{

/// The second boss, which can be hurt only while its shields are down.
class AlienBoss02 : public ShieldCycleBoss
{
};

} // namespace Ravelmor
