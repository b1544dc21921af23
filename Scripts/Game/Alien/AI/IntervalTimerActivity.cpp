/*
 * Draws a new countdown at each run and leaves the counting and finishing to the base class.
 */
#include "Scripts/Game/Alien/AI/IntervalTimerActivity.h"

#include "platform/Core/Random.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void IntervalTimerActivity::Serialize(Archive& archive)
{
    TimerActivity::Serialize(archive);
    archive.Field("MinIntervalTime", _minIntervalTime);
    archive.Field("MaxIntervalTime", _maxIntervalTime);
}

void IntervalTimerActivity::OnRun()
{
    TimerActivity::OnRun();
    // Replaces both the serialized time and what an earlier run left over, which is what makes the
    // timer reusable.
    _remainingTime = Random().Range(_minIntervalTime, _maxIntervalTime);
}

} // namespace Ravelmor
