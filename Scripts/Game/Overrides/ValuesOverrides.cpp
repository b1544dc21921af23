/*
 * Hands a tree of tuning records to an archive as named fields. `ValuesOverrides` passes on its
 * groups and maps, and the records below it list their own values in the same way. Scalar values
 * are optional, so an unset one can be told from a zero.
 */
#include "Scripts/Game/Overrides/ValuesOverrides.h"

#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void BulletOverrides::Serialize(Archive& archive)
{
    archive.Field("Damage", Damage);
}

void BulletsOverrides::Serialize(Archive& archive)
{
    archive.Field("DeathWaveBullet", DeathWaveBullet);
    archive.Field("LaserBullet", LaserBullet);
    archive.Field("Laser2Bullet", Laser2Bullet);
}

void WeaponOverrides::Serialize(Archive& archive)
{
    archive.Field("TotalChargingTime", TotalChargingTime);
    archive.Field("ShakeMagnitude", ShakeMagnitude);
}

void WeaponsOverrides::Serialize(Archive& archive)
{
    archive.Field("DeathWave", DeathWave);
    archive.Field("LaserGun", LaserGun);
    archive.Field("LaserGun2", LaserGun2);
}

// Tests whether the coordinates are set, not what they hold: X 0 with Y 40 gives the point (0,
// 40), while X 0 alone gives nothing.
std::optional<Vector2> SpawnPointOverrides::GetPosition() const
{
    if (!PositionX || !PositionY)
        return std::nullopt;
    return Vector2(*PositionX, *PositionY);
}

void SpawnPointOverrides::Serialize(Archive& archive)
{
    archive.Field("PositionX", PositionX);
    archive.Field("PositionY", PositionY);
}

void RandowWaveOverrides::Serialize(Archive& archive)
{
    archive.Field("AlienTypes", AlienTypes);
    // Areas are kept by name; `RandomWave::ApplyOverrides` looks each one up.
    archive.Field("SpawnAreas", SpawnAreas);
    // Replaces the count before the difficulty multiplier, which still scales it on waves without
    // a boss.
    archive.Field("SpawnCount", SpawnCount);
}

void DifficultySettingsOverrides::Serialize(Archive& archive)
{
    archive.Field("BossSpawnRateMultiplier", BossSpawnRateMultiplier);
    archive.Field("AlienSplittedCount", AlienSplittedCount);
}

void ValuesOverrides::Serialize(Archive& archive)
{
    archive.Field("Aliens", Aliens);
    archive.Field("Bullets", Bullets);
    archive.Field("Weapons", Weapons);
    archive.Field("SpawnPoints", SpawnPoints);
    archive.Field("Waves", Waves);
    archive.Field("DifficultySettings", DifficultySettings);
}

} // namespace Ravelmor
