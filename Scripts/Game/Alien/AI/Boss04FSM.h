#pragma once

#include "Scripts/Game/Alien/AI/ShieldCycleBossFSM.h"

namespace Ravelmor
{

/// The last boss also regrows its arms whenever its shields come back.
class Boss04FSM final : public ShieldCycleBossFSM
{
private:
    void RaiseShields() override;
};

} // namespace Ravelmor
