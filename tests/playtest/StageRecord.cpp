/*
 * Condenses a stage into running figures, fed one frame at a time by Watch and turned into text by
 * ToString. Health and both clocks move on every call. The wave, boss, crowd and stray figures
 * change only while the level is being played and has a current wave.
 */
#include "tests/playtest/StageRecord.h"

#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/Wave.h"
#include "platform/Core/Application.h"
#include "platform/Core/Time.h"
#include "tests/driver/GameDriver.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ravelmor::Playtest
{

void StageRecord::Watch(const RavelmorLevel& level)
{
    _planetHealth = level.Planet()->Health() / level.Planet()->MaxHealth();
    _seconds += Time::UnscaledFrameTime();
    _secondsInWave += Time::UnscaledFrameTime();

    const Stage* stage = level.Stage();
    if (stage == nullptr || stage->CurrentWave() == nullptr || level.LevelStatus() != LevelStatusEnum::Playing)
        return;
    // std::exchange stores the new index and yields the old one, so the block runs once per change
    // of wave. The index starts at -1, so a first wave numbered 0 counts as a change too.
    if (std::exchange(_waveIndex, stage->CurrentWaveIndex()) != stage->CurrentWaveIndex())
    {
        _stageId = stage->Id();
        _secondsInWave = 0;
        _scoreBeforeWave = GameDriver::CurrentGame().Score->GameScore();
    }
    // Overwritten rather than summed, so it holds the time since the latest boss wave began.
    if (stage->CurrentWave()->IsBossWave())
        _bossSeconds = _secondsInWave;

    const Vector2 size = Application::Current().ScreenSize();
    const auto isStray = [screen = Rect{0, 0, size.x, size.y}](const Ref<Alien>& alien) {
        return !screen.Contains(alien->Owner().Position());
    };
    if (std::ranges::any_of(level.Aliens(), isStray))
        _straySeconds += Time::FrameTime();
    _crowd = std::max(_crowd, level.Aliens().size());
}

std::string StageRecord::ToString() const
{
    return fmt::format("stage {}: {:.0f} s, planet {:.0f}%, crowd {}, strays {:.1f} s{}", _stageId, _seconds,
                       100 * _planetHealth, _crowd, _straySeconds,
                       _bossSeconds > 0 ? fmt::format(", boss {:.0f} s", _bossSeconds) : "");
}

} // namespace Ravelmor::Playtest
