/*
 * Holds the serialized multipliers of one difficulty and lets stored tuning overrides replace two
 * of them, the boss spawn rate and the split count. The first frame that finds the overrides
 * loaded creates the record under this object's name. After that both getters look the record up
 * again and fall back to the serialized value.
 */
#include "Scripts/Game/DifficultySettings.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void DifficultySettings::Serialize(Archive& archive)
{
    archive.Field("PlanetHealthMultiplier", PlanetHealthMultiplier);
    archive.Field("AlienSpeedMultiplier", AlienSpeedMultiplier);
    archive.Field("BossHealthMultiplier", BossHealthMultiplier);
    archive.Field("BossSpawnRateMultiplier", _bossSpawnRateMultiplier);
    archive.Field("WaveSpawnCountMultiplier", WaveSpawnCountMultiplier);
    archive.Field("DeathWaveChargingTimeMultiplier", DeathWaveChargingTimeMultiplier);
    archive.Field("AlienSplittedCount", _alienSplittedCount);
}

float DifficultySettings::BossSpawnRateMultiplier() const
{
    const DifficultySettingsOverrides* record = Record();
    // A record may exist and still leave this value unset, so the fallback covers both cases. With
    // 1 serialized and 1.5 overridden, the result is 1.5.
    return record != nullptr ? record->BossSpawnRateMultiplier.value_or(_bossSpawnRateMultiplier)
                             : _bossSpawnRateMultiplier;
}

int DifficultySettings::AlienSplittedCount() const
{
    const DifficultySettingsOverrides* record = Record();
    return record != nullptr ? record->AlienSplittedCount.value_or(_alienSplittedCount) : _alienSplittedCount;
}

void DifficultySettings::OnFrame()
{
    if (!_overridesLoaded && _game->Overrides->IsLoaded())
        GetOverrides();
}

void DifficultySettings::GetOverrides()
{
    _overridesLoaded = true;
    _overrides = _game->Overrides;
    // The result is dropped because the call matters for creating the record, which the later
    // lookups in `Record` never do.
    _overrides->GetDifficultySettingsOverrides(Name(), /*createIfNotExist=*/true);
}

const DifficultySettingsOverrides* DifficultySettings::Record() const
{
    return _overrides ? _overrides->GetDifficultySettingsOverrides(Name(), /*createIfNotExist=*/false) : nullptr;
}

} // namespace Ravelmor
