#pragma once

#include "Scripts/Game/Alien/AI/Activity.h"

namespace Ravelmor
{

/// Makes the alien attack as soon as a living target is in range.
class AttackTargetActivity : public Activity
{
protected:
    std::string GetDefaultTitle() const override { return "Attack Target"; }
    bool ShouldExecute() override;
    void Execute() override;

    virtual void AttackTarget();
};

} // namespace Ravelmor
