/*
 * Ties each kind of alien to a number, for stored data, and to a string key, for the pool. The
 * spawner accepts either form; given a number, it looks up the key in the table below and goes on
 * with that. A new kind therefore needs an enumerator, a key and a table entry.
 */
#pragma once

#include "Scripts/Utility/TypeKeyConverter.h"

#include <array>

namespace Ravelmor
{

/// The kinds of alien. The stored overrides hold these numbers, so the order must stay.
enum class AlienTypeEnum
{
    Basic,
    BasicBuffed,
    SpecialMovement,
    SpiralMovement,
    FullyShielded,
    PartiallyShielded,
    Boss01,
    Boss02,
    Boss03,
    Boss04,
    Exploder,
    SittingDuck,
    Splitter,
    // This is number 13. A new kind goes after it, since inserting one higher up would shift the
    // stored numbers below it.
    BasicNoSplit
};

/// Each key names a pooled Template and a record of the overrides.
namespace AlienTypes
{
inline constexpr std::string_view Basic = "basic";
inline constexpr std::string_view BasicNoSplit = "basicNoSplit";
inline constexpr std::string_view BasicBuffed = "basicBuffed";
inline constexpr std::string_view Exploder = "exploder";
inline constexpr std::string_view PartiallyShielded = "partiallyShielded";
inline constexpr std::string_view FullyShielded = "fullyShielded";
inline constexpr std::string_view SittingDuck = "sittingDuck";
inline constexpr std::string_view Splitter = "splitter";
inline constexpr std::string_view SpecialMovement = "specialMovement";
inline constexpr std::string_view SpiralMovement = "spiralMovement";
inline constexpr std::string_view Boss01 = "boss01";
inline constexpr std::string_view Boss02 = "boss02";
inline constexpr std::string_view Boss03 = "boss03";
inline constexpr std::string_view Boss04 = "boss04";
} // namespace AlienTypes

// Each entry pairs a value with its key explicitly, so the order here is free and differs from
// that of the enum: BasicNoSplit stands second but is number 13. A value without an entry would
// reach the pool as its bare number, such as "13".
inline constexpr auto AlienTypeKeys = std::to_array<TypeKey<AlienTypeEnum>>({
    {AlienTypeEnum::Basic, AlienTypes::Basic},
    {AlienTypeEnum::BasicNoSplit, AlienTypes::BasicNoSplit},
    {AlienTypeEnum::BasicBuffed, AlienTypes::BasicBuffed},
    {AlienTypeEnum::SpecialMovement, AlienTypes::SpecialMovement},
    {AlienTypeEnum::SpiralMovement, AlienTypes::SpiralMovement},
    {AlienTypeEnum::FullyShielded, AlienTypes::FullyShielded},
    {AlienTypeEnum::PartiallyShielded, AlienTypes::PartiallyShielded},
    {AlienTypeEnum::Boss01, AlienTypes::Boss01},
    {AlienTypeEnum::Boss02, AlienTypes::Boss02},
    {AlienTypeEnum::Boss03, AlienTypes::Boss03},
    {AlienTypeEnum::Boss04, AlienTypes::Boss04},
    {AlienTypeEnum::Exploder, AlienTypes::Exploder},
    {AlienTypeEnum::SittingDuck, AlienTypes::SittingDuck},
    {AlienTypeEnum::Splitter, AlienTypes::Splitter},
});

using AlienTypeEnumConverter = TypeKeyConverter<AlienTypeKeys>;

} // namespace Ravelmor
