#pragma once

#include <string>

namespace Ravelmor
{
class RavelmorLevel;
} // namespace Ravelmor

namespace Ravelmor::Playtest
{

/// How one stage went, in the figures that the game is tuned by.
class StageRecord
{
public:
    /// Called after each frame of play.
    void Watch(const RavelmorLevel& level);

    int StageId() const { return _stageId; }
    float SecondsInWave() const { return _secondsInWave; }
    int ScoreBeforeWave() const { return _scoreBeforeWave; }

    /// For example "stage 4: 118 s, planet 80%, crowd 11, strays 0.0 s, boss 42 s". The crowd is the most aliens at
    /// once; the strays are the seconds for which any of them was off the screen.
    std::string ToString() const;

private:
    int _stageId = 0;
    int _waveIndex = -1;
    int _scoreBeforeWave = 0;
    float _seconds = 0;
    float _secondsInWave = 0;
    float _bossSeconds = 0;
    float _straySeconds = 0;
    float _planetHealth = 1;
    std::size_t _crowd = 0;
};

} // namespace Ravelmor::Playtest
