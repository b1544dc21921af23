/*
 * Drives a job through the states idle, running and paused, and executes it on those running
 * frames that ShouldExecute accepts. Each change sets the status first, then calls the hook for
 * subclasses, and raises any event last, so hooks and listeners see the new status.
 */
#include "Scripts/Game/Alien/AI/Activity.h"

#include "Scripts/Game/Alien/Alien.h"
#include "platform/Core/Time.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void Activity::Serialize(Archive& archive)
{
    archive.Field("Title", _title);
    archive.Field("Status", _status);
    archive.Field("IsFinished", _isFinished);
}

void Activity::OnEditorReset()
{
    if (_title.empty())
        _title = GetDefaultTitle();
}

void Activity::OnAwaken()
{
    BehaviourAware::OnAwaken();
    _alien = Owner().FindInParents<Alien>();
}

void Activity::OnFrame()
{
    if (_status != ActivityStatusEnum::Running)
        return;
    // Frames that ShouldExecute turns down count too, and it already sees the time of this frame.
    _runningTime += Time::FrameTime();
    if (!ShouldExecute())
        return;
    Execute();
    Executed.Raise();
}

void Activity::Run()
{
    if (_status == ActivityStatusEnum::Running)
        return;
    _status = ActivityStatusEnum::Running;
    OnRun();
}

void Activity::OnRun()
{
    _isFinished = false;
    _runningTime = 0;
    _lastExecuteTime = Time::ScaledClock();
}

void Activity::Pause()
{
    if (_status != ActivityStatusEnum::Running)
        return;
    _status = ActivityStatusEnum::Paused;
    OnPause();
    Paused.Raise();
}

void Activity::Resume()
{
    // Only a paused run keeps its time; from idle, Run resets it.
    if (_status != ActivityStatusEnum::Paused)
    {
        Run();
        return;
    }
    _status = ActivityStatusEnum::Running;
    OnResume();
    Resumed.Raise();
}

void Activity::Stop()
{
    if (_status == ActivityStatusEnum::Idle)
        return;
    _status = ActivityStatusEnum::Idle;
    OnStop();
    Stopped.Raise();
}

void Activity::Finish()
{
    // A running activity raises Stopped before Finished, and listeners to Stopped do not see
    // IsFinished as true yet.
    Stop();
    _isFinished = true;
    OnFinished();
    Finished.Raise();
}

void Activity::Execute()
{
    _lastExecuteTime = Time::ScaledClock();
}

} // namespace Ravelmor
