/*
 * Brings forth a batch of aliens at each execution that the base class finds due. The batch size
 * comes from the configured count, scaled by difficulty and limited by how crowded the level is.
 * Each alien gets a random type from the list and a random place across the boss's width.
 */
#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"

#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/DifficultySettings.h"
#include "Scripts/Utility/Helpers.h"
#include "platform/Core/Numbers.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor
{

void SpawnAliensActivity::AliensSpawnData::Serialize(Archive& archive)
{
    archive.Field("AlienTypes", AlienTypes);
    archive.Field("TotalCount", TotalCount);
    archive.Field("TotalSpawnTime", TotalSpawnTime);
}

void SpawnAliensActivity::Serialize(Archive& archive)
{
    RepeatingActivity::Serialize(archive);
    archive.Field("SpawnData", SpawnData);
}

void SpawnAliensActivity::OnAwaken()
{
    RepeatingActivity::OnAwaken();
    _rect = _alien->Owner().Get<LayoutRect>();
}

void SpawnAliensActivity::OnRun()
{
    RepeatingActivity::OnRun();
    _spawnedCount = 0;
}

bool SpawnAliensActivity::ShouldExecute()
{
    // With no types there is nothing to pick from. An activity held back here does not finish
    // either, because finishing happens in `Execute`.
    return !SpawnData.AlienTypes.empty() && SpawnData.TotalCount >= 1 && RepeatingActivity::ShouldExecute();
}

void SpawnAliensActivity::Execute()
{
    RepeatingActivity::Execute();
    // The size is fixed before the first spawn, so aliens added by this batch cannot cut it short.
    for (const int batchSize = BatchSize(); _spawnedCount < batchSize; ++_spawnedCount)
        SpawnAlien();
    // The base call has already counted this batch, so a maximum of 3 ends the run right after the
    // third.
    if (!IsInfinite() && ExecutedCount() >= MaxExecutedCount())
        Finish();
    else
        _spawnedCount = 0;
}

int SpawnAliensActivity::BatchSize() const
{
    // A count of 600 with a multiplier of 2 asks for 1200 and is cut to `MaxSpawnedAtOnce`, 1000.
    // In a crowded level the result is 0, and the execution still counts.
    const float scaled = _alien->Difficulty().BossSpawnRateMultiplier() * static_cast<float>(SpawnData.TotalCount);
    return _alien->AllowedSpawnCount(SaturateToInt(scaled));
}

void SpawnAliensActivity::SpawnAlien()
{
    const AlienTypeEnum type = SpawnData.AlienTypes[Helpers::RandomIndex(SpawnData.AlienTypes.size())];
    const float halfWidth = _rect->SizeDelta().x / 2;
    // A width of 8 gives offsets from -4 to 4, at the boss's own height.
    const Vector2 offset{Random().Range(-halfWidth, halfWidth), 0};
    Ref<RavelmorLevel>(_alien->Level())->AlienSpawner().SpawnAlien(type, Vector2(_alien->Owner().Position()) + offset);
}

} // namespace Ravelmor
