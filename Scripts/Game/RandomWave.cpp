/*
 * Spawns aliens one by one until the wave's count is reached, then ends the wave once none are
 * left. `OnFrame` drives this in two phases, with `_isSpawned` marking the switch, and only while
 * the level is being played. `ApplyOverrides` writes over the authored count, areas and types, so
 * copies taken in `OnAwaken` are put back in `OnDisabled`.
 */
#include "Scripts/Game/RandomWave.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/SpawnArea/SpawnArea.h"
#include "Scripts/Utility/Helpers.h"
#include "platform/Core/Numbers.h"
#include "platform/Storage/Archive.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ravelmor
{

void RandomWave::Serialize(Archive& archive)
{
    archive.Field("SpawnAreaSelection", SpawnAreaSelection);
    archive.Field("AlienTypes", AlienTypes);
    archive.Field("Count", _count);
}

std::string RandomWave::ToString() const
{
    return fmt::format("{} {}/{}/{}/{}", Name(), _initialCount, _spawnedCount, Count(), _aliens.size());
}

int RandomWave::Count() const
{
    if (IsBossWave())
        return _count;
    // An authored count of 10 at a multiplier of 1.5 gives 15.
    return SaturateToInt(static_cast<float>(_count) * Game->GameSettings->DifficultySettings->WaveSpawnCountMultiplier);
}

// One boss among the types makes the whole wave a boss wave. The range test needs Boss01 to Boss04
// to stay together in the enum, with no other type between them.
bool RandomWave::IsBossWave() const
{
    return std::any_of(AlienTypes.begin(), AlienTypes.end(), [](AlienTypeEnum type) {
        return type >= AlienTypeEnum::Boss01 && type <= AlienTypeEnum::Boss04;
    });
}

void RandomWave::OnAwaken()
{
    Wave::OnAwaken();
    StoreInitialObjectValues();
}

void RandomWave::OnDisabled()
{
    Wave::OnDisabled();
    RestoreInitialObjectValues();
}

// A count set through `SetAuthoredCount` after this is lost when the wave is disabled, as the
// stored one returns.
void RandomWave::StoreInitialObjectValues()
{
    _initialCount = _count;
    _initialSpawnAreas = SpawnAreas;
    _initialAlienTypes = AlienTypes;
}

void RandomWave::RestoreInitialObjectValues()
{
    _count = _initialCount;
    SpawnAreas = _initialSpawnAreas;
    AlienTypes = _initialAlienTypes;
}

void RandomWave::ApplyOverrides()
{
    const RandowWaveOverrides* overrides = Game->Overrides->GetWaveOverrides(Name(), /*createIfNotExist=*/false);
    if (overrides == nullptr)
        return;

    if (!overrides->AlienTypes.empty())
        AlienTypes = overrides->AlienTypes;
    if (!overrides->SpawnAreas.empty())
    {
        SpawnAreas.clear();
        for (const std::string& name : overrides->SpawnAreas)
            SpawnAreas.emplace_back(Game->GamePositions->FindSpawnArea(name));
    }
    _count = overrides->SpawnCount.value_or(_count);
}

void RandomWave::Begin()
{
    Wave::Begin();
    _spawnedCount = 0;
    _currentSpawnArea = 0;
}

void RandomWave::OnFrame()
{
    Wave::OnFrame();
    RavelmorLevel* level = Game->RavelmorLevel();
    if (level == nullptr || level->LevelStatus() != LevelStatusEnum::Playing)
        return;

    if (!_isSpawned)
    {
        SpawnIfDue(level->AlienSpawner());
        // The finish test waits for a later frame. Before the first spawn `_aliens` is empty too,
        // and the wave would end at once.
        _isSpawned = _spawnedCount >= Count();
    }
    else if (!_isFinished && IsFinishConditionMet())
    {
        // Set before `End`, so that later frames do not end the wave again.
        _isFinished = true;
        End();
    }
}

void RandomWave::SpawnIfDue(AlienSpawner& spawner)
{
    const float interval = 1 / Game->GameSettings->SpawnRate;
    // At a spawn rate of 2 the interval is 0.5: the first alien is due once time passes 0, the
    // second after 0.5, the third after 1. A call spawns one at most, so a backlog from a long
    // frame is worked off over the next ones.
    if (_runningTime / interval <= static_cast<float>(_spawnedCount))
        return;
    const AlienTypeEnum type = GetRandomAlienType();
    spawner.SpawnAlien(type, GetSpawnArea());
    ++_spawnedCount;
}

AlienTypeEnum RandomWave::GetRandomAlienType() const
{
    return AlienTypes[Helpers::RandomIndex(AlienTypes.size())];
}

SpawnArea& RandomWave::GetSpawnArea()
{
    // The index is raised before use. `Begin` sets it to 0, so three areas are visited in the
    // order 1, 2, 0.
    if (SpawnAreaSelection == SpawnAreaSelectionEnum::Sequence)
        return *SpawnAreas[++_currentSpawnArea % SpawnAreas.size()];
    return *SpawnAreas[Helpers::RandomIndex(SpawnAreas.size())];
}

} // namespace Ravelmor
