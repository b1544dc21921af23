#pragma once

#include "Scripts/Game/Alien/AI/ApproachTargetActivity.h"

namespace Ravelmor
{

/// Flies off sideways, away from the alien's target. Without a target the alien stays where it is.
class RetreatActivity : public ApproachTargetActivity
{
protected:
    void OnRun() override;
    std::string GetDefaultTitle() const override { return "Retreat"; }
    void SelectTarget() override;
};

} // namespace Ravelmor
