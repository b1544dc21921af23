#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Alien;

/// One job of the alien above it, done frame by frame while a state of its machine has it running.
class Activity : public BehaviourAware
{
public:
    enum class ActivityStatusEnum
    {
        Idle,
        Running,
        Paused
    };

    Event<> Paused;
    Event<> Resumed;
    Event<> Stopped;
    Event<> Executed;
    Event<> Finished;

    virtual void Serialize(Archive& archive);
    void OnEditorReset() override;

    const std::string& Title() const { return _title; }
    ActivityStatusEnum Status() const { return _status; }

    /// Whether the last run came to its end by itself.
    bool IsFinished() const { return _isFinished; }

    /// Starts over, unless it is running already.
    virtual void Run();
    virtual void Pause();

    /// Goes on where it was paused; an idle activity is run.
    virtual void Resume();
    virtual void Stop();

protected:
    void OnAwaken() override;
    void OnFrame() override;

    virtual void OnRun();
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnStop() {}
    virtual void Finish();
    virtual void OnFinished() {}
    virtual std::string GetDefaultTitle() const { return "Activity"; }
    virtual bool ShouldExecute() { return true; }
    virtual void Execute();

    /// Scaled seconds of this run, without its pauses.
    float _runningTime = 0;

    /// The scaled clock at the last execution, or else at the start of the run.
    float _lastExecuteTime = 0;
    Ref<Alien> _alien;

private:
    ActivityStatusEnum _status = ActivityStatusEnum::Idle;
    bool _isFinished = false;
    std::string _title;
};

} // namespace Ravelmor
