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
    return _overrides != nullptr ? _overrides->BossSpawnRateMultiplier.value_or(_bossSpawnRateMultiplier)
                                 : _bossSpawnRateMultiplier;
}

int DifficultySettings::AlienSplittedCount() const
{
    return _overrides != nullptr ? _overrides->AlienSplittedCount.value_or(_alienSplittedCount) : _alienSplittedCount;
}

void DifficultySettings::OnFrame()
{
    if (_overrides == nullptr && _game->Overrides->IsLoaded())
        GetOverrides();
}

void DifficultySettings::GetOverrides()
{
    _overrides = _game->Overrides->GetDifficultySettingsOverrides(Name(), /*createIfNotExist=*/true);
}

} // namespace Ravelmor
