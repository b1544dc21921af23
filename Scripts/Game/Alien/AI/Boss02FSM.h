#pragma once

#include "Scripts/Game/Alien/AI/ShieldCycleBossFSM.h"

namespace Ravelmor
{

/// The second boss has the shield cycle and nothing else.
class Boss02FSM final : public ShieldCycleBossFSM
{
};

} // namespace Ravelmor
