#pragma once

#include "Scripts/Game/Alien/AI/Activity.h"

namespace Ravelmor
{

/// Counts its time down once and finishes. Running it again does not wind it up.
class TimerActivity : public Activity
{
public:
    void Serialize(Archive& archive) override;

    float RemainingTime() const { return _remainingTime; }

protected:
    void Execute() override;

    float _remainingTime = 0;
};

} // namespace Ravelmor
