#pragma once

#include "Scripts/HookOrder.h"
#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

#include <vector>

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Alien;
class RavelmorGame;

/// One step of a stage. It keeps a clock and the list of its living aliens; its object is active only while it runs.
class Wave : public BehaviourAware
{
public:
    Event<Wave&> WaveStarted;
    Event<Wave&> WaveFinished;

    Ref<RavelmorGame> Game;

    int ExecutionOrder() const override { return HookOrder::Wave; }
    std::string ToString() const override { return Name(); }

    /// Every alien of the wave has been spawned.
    bool IsSpawned() const { return _isSpawned; }
    bool IsFinished() const { return _isFinished; }

    virtual void ApplyOverrides() {}
    virtual void Begin();
    virtual void End();
    virtual bool IsFinishConditionMet() const { return false; }
    virtual bool IsBossWave() const { return false; }
    virtual void AddAlien(Alien& alien);
    virtual void RemoveAlien(Alien& alien);

protected:
    void OnFrame() override;

    bool _isSpawned = false;
    bool _isFinished = false;

    /// Scaled seconds since `Begin`.
    float _runningTime = 0;

    /// Those that are neither dead nor back in the pool.
    std::vector<Ref<Alien>> _aliens;
};

} // namespace Ravelmor
