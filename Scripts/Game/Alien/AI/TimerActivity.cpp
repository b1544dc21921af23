/*
 * Subtracts the frame time at each execution and finishes at 0 or below. Setting a new time is
 * left to derived classes.
 */
#include "Scripts/Game/Alien/AI/TimerActivity.h"

#include "platform/Core/Time.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void TimerActivity::Serialize(Archive& archive)
{
    Activity::Serialize(archive);
    archive.Field("RemainingTime", _remainingTime);
}

void TimerActivity::Execute()
{
    Activity::Execute();
    _remainingTime -= Time::FrameTime();
    if (_remainingTime <= 0)
        Finish();
}

} // namespace Ravelmor
