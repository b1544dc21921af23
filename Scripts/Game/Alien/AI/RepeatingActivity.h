#pragma once

#include "Scripts/Game/Alien/AI/Activity.h"

namespace Ravelmor
{

/// Executes after a first delay and then at an interval. Reaching its count ends the executions but not the run.
class RepeatingActivity : public Activity
{
public:
    void Serialize(Archive& archive) override;

    float Interval() const { return _interval; }
    void SetInterval(float seconds) { _interval = seconds; }

    // The range that a random interval is drawn from.
    float MinInterval() const { return _minInterval; }
    void SetMinInterval(float seconds) { _minInterval = seconds; }
    float MaxInterval() const { return _maxInterval; }
    void SetMaxInterval(float seconds) { _maxInterval = seconds; }

    /// When negative, the first execution waits one interval.
    float FirstExecuteDelay() const { return _firstExecuteDelay; }
    void SetFirstExecuteDelay(float seconds) { _firstExecuteDelay = seconds; }

    bool IsIntervalRandom() const { return _isIntervalRandom; }
    bool IsInfinite() const { return _isInfinite; }
    int ExecutedCount() const { return _executedCount; }
    int MaxExecutedCount() const { return _maxExecutedCount; }

protected:
    void OnRun() override;
    std::string GetDefaultTitle() const override { return "Repeating Activity"; }
    bool ShouldExecute() override;
    void Execute() override;

    virtual void SelectInterval();

private:
    float _interval = 1;
    float _minInterval = 1;
    float _maxInterval = 1;
    float _firstExecuteDelay = 0;
    bool _isIntervalRandom = false;
    bool _isInfinite = true;
    int _maxExecutedCount = 0;
    int _executedCount = 0;
};

} // namespace Ravelmor
