#pragma once

namespace Ravelmor
{

/// The physics layers that a laser is cast against.
namespace HitLayers
{
inline constexpr const char* Alien = "Alien";
inline constexpr const char* Shield = "Shield";
inline constexpr const char* Invulnerable = "Invulnerable";
} // namespace HitLayers

/// The tags that tell a laser what it has hit. An arm has no layer of its own and lies on one of the three.
namespace HitTags
{
inline constexpr const char* Alien = "Alien";
inline constexpr const char* Shield = "Shield";
inline constexpr const char* Invulnerable = "Invulnerable";
inline constexpr const char* Arm = "Arm";
} // namespace HitTags

} // namespace Ravelmor
