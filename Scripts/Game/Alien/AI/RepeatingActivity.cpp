/*
 * Decides in `ShouldExecute` whether an execution is due, from the first delay at the start of a
 * run and from the last execution afterwards. `Execute` counts and draws the next interval.
 * `OnRun` resets the count, which brings the first delay back into force.
 */
#include "Scripts/Game/Alien/AI/RepeatingActivity.h"

#include "platform/Core/Random.h"
#include "platform/Core/Time.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void RepeatingActivity::Serialize(Archive& archive)
{
    Activity::Serialize(archive);
    archive.Field("Interval", _interval);
    archive.Field("MinInterval", _minInterval);
    archive.Field("MaxInterval", _maxInterval);
    archive.Field("IsIntervalRandom", _isIntervalRandom);
    archive.Field("FirstExecuteDelay", _firstExecuteDelay);
    archive.Field("IsInfinite", _isInfinite);
    archive.Field("MaxExecutedCount", _maxExecutedCount);
}

void RepeatingActivity::OnRun()
{
    Activity::OnRun();
    _executedCount = 0;
    SelectInterval();
}

bool RepeatingActivity::ShouldExecute()
{
    // A delay or an interval of 0 is due in every frame, and would go on firing behind the pause dialog.
    if (Time::FrameTime() == 0)
        return false;
    // A maximum of 0 or less sets no limit here, even when the activity is not infinite.
    if (!_isInfinite && _maxExecutedCount > 0 && _executedCount >= _maxExecutedCount)
        return false;
    // With a first delay of 2 and an interval of 5, executions fall due about 2 and 7 seconds into
    // the run.
    if (_executedCount == 0 && _firstExecuteDelay >= 0)
        return _runningTime >= _firstExecuteDelay;
    return Time::ScaledClock() >= _lastExecuteTime + _interval;
}

void RepeatingActivity::Execute()
{
    Activity::Execute();
    ++_executedCount;
    SelectInterval();
}

void RepeatingActivity::SelectInterval()
{
    // Without the random flag, a value from `SetInterval` is kept through runs and executions.
    if (_isIntervalRandom)
        _interval = Random().Range(_minInterval, _maxInterval);
}

} // namespace Ravelmor
