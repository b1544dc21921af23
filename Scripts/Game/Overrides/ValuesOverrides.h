#pragma once

#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Game/Overrides/AlienOverrides.h"
#include "platform/Core/Math.h"

#include <map>
#include <string>
#include <vector>

namespace Ravelmor
{

/// Replaces the authored damage of one kind of bullet.
struct BulletOverrides
{
    std::optional<float> Damage;

    void Serialize(Archive& archive);
};

/// One record for each kind of bullet that does damage.
struct BulletsOverrides
{
    BulletOverrides DeathWaveBullet;
    BulletOverrides LaserBullet;
    BulletOverrides Laser2Bullet;

    void Serialize(Archive& archive);
};

/// Replacements for the authored values of one weapon.
struct WeaponOverrides
{
    std::optional<float> TotalChargingTime;
    std::optional<float> ShakeMagnitude;

    void Serialize(Archive& archive);
};

/// One record for each weapon that the console can tune.
struct WeaponsOverrides
{
    WeaponOverrides DeathWave;
    WeaponOverrides LaserGun;
    WeaponOverrides LaserGun2;

    void Serialize(Archive& archive);
};

/// Moves a spawn point.
struct SpawnPointOverrides
{
    std::optional<float> PositionX;
    std::optional<float> PositionY;

    /// The anchored position, when both coordinates are set.
    std::optional<Vector2> GetPosition() const;
    void Serialize(Archive& archive);
};

/// An empty list leaves the wave's authored one in place.
struct RandowWaveOverrides
{
    std::vector<AlienTypeEnum> AlienTypes;
    std::vector<std::string> SpawnAreas;
    std::optional<int> SpawnCount;

    void Serialize(Archive& archive);
};

/// Replacements for the two values of a difficulty that the console can tune.
struct DifficultySettingsOverrides
{
    std::optional<float> BossSpawnRateMultiplier;
    std::optional<int> AlienSplittedCount;

    void Serialize(Archive& archive);
};

/// The whole tree of tuning overrides, as it is stored. The three maps are keyed by the name of the tuned object.
struct ValuesOverrides
{
    AliensOverrides Aliens;
    BulletsOverrides Bullets;
    WeaponsOverrides Weapons;
    std::map<std::string, SpawnPointOverrides> SpawnPoints;
    std::map<std::string, RandowWaveOverrides> Waves;
    std::map<std::string, DifficultySettingsOverrides> DifficultySettings;

    void Serialize(Archive& archive);
};

} // namespace Ravelmor
