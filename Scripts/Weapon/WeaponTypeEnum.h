#pragma once

#include "Scripts/Utility/TypeKeyConverter.h"

#include <array>

namespace Ravelmor
{

/// The kinds of weapon; `Default` names none. Saved games hold these numbers, so the order must stay.
enum class WeaponTypeEnum
{
    Default,
    AreaGun,
    LaserGun,
    LaserGun2,
    DeathWave,
    ShockWave
};

/// Each key names a weapon's record of the overrides, where it has one. The shock wave has no key.
namespace WeaponTypes
{
inline constexpr std::string_view AreaGun = "areaGun";
inline constexpr std::string_view LaserGun = "laserGun";
inline constexpr std::string_view LaserGun2 = "laserGun2";
inline constexpr std::string_view DeathWave = "deathWave";
} // namespace WeaponTypes

inline constexpr auto WeaponTypeKeys = std::to_array<TypeKey<WeaponTypeEnum>>({
    {WeaponTypeEnum::AreaGun, WeaponTypes::AreaGun},
    {WeaponTypeEnum::LaserGun, WeaponTypes::LaserGun},
    {WeaponTypeEnum::LaserGun2, WeaponTypes::LaserGun2},
    {WeaponTypeEnum::DeathWave, WeaponTypes::DeathWave},
});

using WeaponTypeEnumConverter = TypeKeyConverter<WeaponTypeKeys>;

} // namespace Ravelmor
