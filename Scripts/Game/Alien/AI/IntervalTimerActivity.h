#pragma once

#include "Scripts/Game/Alien/AI/TimerActivity.h"

namespace Ravelmor
{

/// A timer that draws its time from a range at every run.
class IntervalTimerActivity : public TimerActivity
{
public:
    void Serialize(Archive& archive) override;

    float MinIntervalTime() const { return _minIntervalTime; }
    void SetMinIntervalTime(float seconds) { _minIntervalTime = seconds; }
    float MaxIntervalTime() const { return _maxIntervalTime; }
    void SetMaxIntervalTime(float seconds) { _maxIntervalTime = seconds; }

protected:
    void OnRun() override;

private:
    float _minIntervalTime = 0;
    float _maxIntervalTime = 0;
};

} // namespace Ravelmor
