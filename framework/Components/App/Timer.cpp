/*
 * Keeps its clocks in two ways. Game and fixed time are sums that grow by one step per update
 * call, while real time is worked out on reading, as the engine's clock minus the moment held in
 * _realTime. A pause therefore holds back the two sums only.
 */
#include "framework/Components/App/Timer.h"

#include "platform/Core/Numbers.h"
#include "platform/Core/Time.h"

namespace Olvane::Engine
{

Timer::Timer() : _realTime(Time::RealTime()), _timeScale(Time::Scale()) {}

Timer Timer::CreateAndStartTimer()
{
    Timer timer;
    timer.StartTimer();
    return timer;
}

void Timer::SetIsPaused(bool paused)
{
    if (paused == _isPaused)
        return;
    _isPaused = paused;
    if (_affectEngineTimeScale)
        Time::SetScale(paused ? 0 : 1);
    Paused.Raise(paused);
}

double Timer::RealTimeFloat() const
{
    return Time::RealTime() - _realTime;
}

int Timer::RealTime() const
{
    return SaturateToInt(RealTimeFloat());
}

int Timer::GameTime() const
{
    return SaturateToInt(_gameTime);
}

int Timer::FixedTime() const
{
    return SaturateToInt(_fixedTime);
}

void Timer::SetTimeScale(float newScale)
{
    // Not-a-number fails the comparison and so goes the way of a negative scale. A scale of 0 is
    // kept, and stops game time alone.
    _timeScale = newScale >= 0 ? newScale : Time::Scale();
}

void Timer::StartTimer()
{
    SetIsPaused(false);
    Started.Raise();
}

void Timer::ResetTimer(bool notifyReset)
{
    ResetRealTime();
    ResetGameTime();
    ResetFixedTime();
    if (notifyReset)
        Reset.Raise();
}

void Timer::ResetRealTime()
{
    _realTime = Time::RealTime();
}

void Timer::OffsetTime(double gameTimeOffset, double realTimeOffset, double fixedTimeOffset)
{
    if (_gameTime + gameTimeOffset < 0)
        throw ArgumentOutOfRangeException("gameTimeOffset");
    if (_realTime + realTimeOffset < 0)
        throw ArgumentOutOfRangeException("realTimeOffset");
    if (_fixedTime + fixedTimeOffset < 0)
        throw ArgumentOutOfRangeException("fixedTimeOffset");

    _gameTime += gameTimeOffset;
    // With a reset at 100 and the engine's clock at 130, the reading is 30. An offset of 10 moves
    // the reset to 110 and the reading to 20.
    _realTime += realTimeOffset;
    _fixedTime += fixedTimeOffset;
}

void Timer::Update()
{
    if (!_isPaused)
        _gameTime += _timeScale * Time::UnscaledFrameTime();
}

void Timer::FixedStepUpdate()
{
    if (!_isPaused)
        _fixedTime += Time::FixedStep;
}

} // namespace Olvane::Engine
