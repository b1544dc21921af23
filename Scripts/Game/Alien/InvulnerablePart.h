#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Ravelmor
{

class Alien;

/// Marks colliders that take no damage, and that keep a laser from the alien's arms behind them.
class InvulnerablePart final : public BehaviourAware
{
public:
    Ravelmor::Alien* Alien() const { return _alien.Get(); }

protected:
    void OnAwaken() override;

private:
    Ref<Ravelmor::Alien> _alien;
};

} // namespace Ravelmor
