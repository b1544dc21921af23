#pragma once

#include "Scripts/Prelude.h"

#include <optional>

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

// The values that only some kinds have are mixed in, so that `dynamic_cast` tells whether a record offers them.

struct IIntervalOverrides
{
    std::optional<float> Min;
    std::optional<float> Max;
};

struct IntervalOverrides : IIntervalOverrides
{
    void Serialize(Archive& archive);
};

struct IShieldOverrides
{
    std::optional<float> ShieldHealth;
};

struct IShieldDurationOverrides
{
    IntervalOverrides ShieldOnDuration;
    IntervalOverrides ShieldOffDuration;
};

struct ISpawnAliensCount
{
    std::optional<int> SpawnAliensCount;
};

struct ISpawnAliensInterval
{
    std::optional<float> SpawnAliensMinInterval;
    std::optional<float> SpawnAliensMaxInterval;
};

/// Replacements for the authored values of one kind of alien. Where a value is absent, the authored one stays.
struct AlienOverrides
{
    std::optional<float> Health;
    std::optional<float> Speed;

    virtual ~AlienOverrides() = default;
    virtual void Serialize(Archive& archive);
};

struct FullyShieldedOverrides : AlienOverrides, IShieldOverrides
{
    void Serialize(Archive& archive) override;
};

struct Boss01Overrides : AlienOverrides, IShieldOverrides, ISpawnAliensCount, ISpawnAliensInterval
{
    void Serialize(Archive& archive) override;
};

struct Boss02Overrides : AlienOverrides, IShieldDurationOverrides, ISpawnAliensCount
{
    void Serialize(Archive& archive) override;
};

struct Boss03Overrides : AlienOverrides
{
    std::optional<float> AttackDamage;
    IntervalOverrides TimeToAttack;

    void Serialize(Archive& archive) override;
};

struct Boss04Overrides : Boss02Overrides
{
};

/// One record for each kind of alien.
struct AliensOverrides
{
    AlienOverrides Basic;
    AlienOverrides BasicNoSplit;
    AlienOverrides Buffed;
    AlienOverrides Exploder;
    AlienOverrides PartiallyShielded;
    FullyShieldedOverrides FullyShielded;
    AlienOverrides SittingDuck;
    AlienOverrides Splitter;
    AlienOverrides SpecialMovement;
    AlienOverrides SpiralMovement;
    Boss01Overrides Boss01;
    Boss02Overrides Boss02;
    Boss03Overrides Boss03;
    Boss04Overrides Boss04;

    void Serialize(Archive& archive);
};

} // namespace Ravelmor
