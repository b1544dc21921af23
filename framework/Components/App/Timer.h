#pragma once

#include "framework/Prelude.h"

namespace Olvane::Engine
{

/// Three clocks in seconds since the last reset: real time, which never stops; game time, which follows the frames at
/// the timer's own scale; and fixed time, which follows the physics steps. Its owner advances the last two.
class Timer final
{
public:
    Event<> Started;
    Event<> Reset;
    Event<bool> Paused;

    /// A new timer runs, at the engine's current time scale.
    Timer();

    static Timer CreateAndStartTimer();

    /// When set, pausing sets the engine's time scale to 0 and resuming sets it to 1.
    bool AffectEngineTimeScale() const { return _affectEngineTimeScale; }
    void SetAffectEngineTimeScale(bool affect) { _affectEngineTimeScale = affect; }

    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool paused);

    double RealTimeFloat() const;
    int RealTime() const;
    double GameTimeFloat() const { return _gameTime; }
    int GameTime() const;
    double FixedTimeFloat() const { return _fixedTime; }
    int FixedTime() const;

    double TimeScale() const { return _timeScale; }

    /// A negative or not-a-number scale takes the engine's instead. The engine's own is never changed.
    void SetTimeScale(float newScale);

    void StartTimer();
    void ResetTimer(bool notifyReset = false);
    void ResetRealTime();
    void ResetGameTime() { _gameTime = 0; }
    void ResetFixedTime() { _fixedTime = 0; }

    /// Changes nothing and throws when a counter would turn negative. The real-time offset moves the moment of the
    /// last reset, so a positive one lowers the reading.
    void OffsetTime(double gameTimeOffset, double realTimeOffset = 0, double fixedTimeOffset = 0);

    void Update();
    void FixedStepUpdate();

private:
    bool _affectEngineTimeScale = false;
    bool _isPaused = false;
    double _realTime;
    double _gameTime = 0;
    double _fixedTime = 0;
    double _timeScale;
};

} // namespace Olvane::Engine
