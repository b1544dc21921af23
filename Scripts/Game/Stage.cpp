/*
 * Plays a list of waves in order and tracks how many of the expected aliens have died. `Begin`
 * resets the counters and loads the first wave; each `WaveFinished` event then loads the next,
 * until `LoadNextWave` finds none left and calls `End`. Deaths and late additions to the total
 * both lead to `UpdateProgress`.
 */
#include "Scripts/Game/Stage.h"

#include "Scripts/Game/RandomWave.h"
#include "framework/Texts.h"
#include "platform/Core/Numbers.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Storage/Archive.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ravelmor
{

void Stage::Serialize(Archive& archive)
{
    archive.Field("AutoSave", AutoSave);
    archive.Field("RewardWeaponType", RewardWeaponType);
    archive.Field("TitleText", _titleText);
}

std::string Stage::ToString() const
{
    return fmt::format("{} | {}/{}", Title(), _currentWaveIndex + 1, Waves.size());
}

int Stage::Id() const
{
    return Owner().PlaceAmongSiblings() + 1;
}

std::string Stage::Title() const
{
    return fmt::format("{} {}", Texts::Tags::Stage, Id());
}

void Stage::OnEnabled()
{
    BehaviourAware::OnEnabled();
    for (auto wave = Waves.begin(); wave != Waves.end(); ++wave)
        if (const bool isFirstMention = std::find(Waves.begin(), wave, *wave) == wave; isFirstMention)
            (*wave)->WaveFinished.Subscribe(this, &Stage::OnWaveFinished);
}

void Stage::OnDisabled()
{
    BehaviourAware::OnDisabled();
    for (const Ref<Wave>& wave : Waves)
        if (wave)
            wave->WaveFinished.Unsubscribe(this, &Stage::OnWaveFinished);
}

void Stage::Begin()
{
    _progress = 0;
    _totalDeadAliens = 0;
    _totalAliensCount = 0;
    // Only random waves add to the total here, and a repeated one counts at each mention.
    for (const Ref<Wave>& wave : Waves)
        if (const auto* randomWave = wave.As<RandomWave>())
            _totalAliensCount = SaturatingAdd(_totalAliensCount, randomWave->Count());
    _spawnedWaves = 0;
    _areAllWavesSpawned = false;

    // Activated before the first wave begins, since the `WaveFinished` handler is attached in
    // `OnEnabled`.
    Owner().SetActive(true);
    StageStarted.Raise(*this);
    // `LoadNextWave` raises the index before use, so -1 leads to wave 0.
    _currentWaveIndex = -1;
    LoadNextWave();
}

void Stage::End()
{
    _currentWave = nullptr;
    Owner().SetActive(false);
    // Raised last, so listeners find the stage inactive and without a current wave.
    StageFinished.Raise(*this);
}

void Stage::LoadNextWave()
{
    if (_currentWaveIndex + 1 >= std::ssize(Waves))
    {
        End();
        return;
    }
    _currentWave = Waves[++_currentWaveIndex];
    _currentWave->Begin();
    // Turns true as the last wave begins, not when it has finished.
    _areAllWavesSpawned = ++_spawnedWaves == std::ssize(Waves);
}

void Stage::OnWaveFinished(Wave& /*wave*/)
{
    LoadNextWave();
}

void Stage::OnAliensDied(std::span<const Ref<Alien>> aliens)
{
    _totalDeadAliens += static_cast<int>(aliens.size());
    UpdateProgress();
}

void Stage::UpdateTotalAliensCount(int value)
{
    _totalAliensCount = SaturatingAdd(_totalAliensCount, value);
    UpdateProgress();
}

void Stage::UpdateProgress()
{
    // With 5 of 10 dead the progress is 0.5; if 10 more are then expected, 5 of 20 would be 0.25,
    // but 0.5 is kept.
    if (_totalAliensCount > 0)
        _progress = std::max(_progress, static_cast<float>(_totalDeadAliens) / static_cast<float>(_totalAliensCount));
}

} // namespace Ravelmor
