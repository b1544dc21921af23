#pragma once

#include "Scripts/Utility/TypeKeyConverter.h"

#include <array>

namespace Ravelmor
{

/// Picks the damage factor of whatever a bullet hits.
enum class BulletTypeEnum
{
    Area,
    Laser,
    Laser2,
    DeathWave,
    ShockWave
};

/// Each key names a bullet's record of the overrides, where it has one.
namespace BulletTypes
{
inline constexpr std::string_view Area = "area";
inline constexpr std::string_view Laser = "laser";
inline constexpr std::string_view Laser2 = "laser2";
inline constexpr std::string_view DeathWave = "deathWave";
inline constexpr std::string_view ShockWave = "shockWave";
} // namespace BulletTypes

inline constexpr auto BulletTypeKeys = std::to_array<TypeKey<BulletTypeEnum>>({
    {BulletTypeEnum::Area, BulletTypes::Area},
    {BulletTypeEnum::Laser, BulletTypes::Laser},
    {BulletTypeEnum::Laser2, BulletTypes::Laser2},
    {BulletTypeEnum::DeathWave, BulletTypes::DeathWave},
    {BulletTypeEnum::ShockWave, BulletTypes::ShockWave},
});

using BulletTypeEnumConverter = TypeKeyConverter<BulletTypeKeys>;

} // namespace Ravelmor
