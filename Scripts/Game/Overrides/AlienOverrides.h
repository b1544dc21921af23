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

/// The two ends of a range of seconds, each of which may be overridden alone.
struct IIntervalOverrides
{
    std::optional<float> Min;
    std::optional<float> Max;
};

/// Such a range as it is stored.
struct IntervalOverrides : IIntervalOverrides
{
    void Serialize(Archive& archive);
};

/// For a kind whose shields can be broken.
struct IShieldOverrides
{
    std::optional<float> ShieldHealth;
};

/// For a boss that raises and drops its shield by the clock.
struct IShieldDurationOverrides
{
    IntervalOverrides ShieldOnDuration;
    IntervalOverrides ShieldOffDuration;
};

/// For a boss that launches batches: how many aliens one holds before the difficulty scales it.
struct ISpawnAliensCount
{
    std::optional<int> SpawnAliensCount;
};

/// For a boss whose escorts come at random intervals.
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

/// The alien in a bubble.
struct FullyShieldedOverrides : AlienOverrides, IShieldOverrides
{
    void Serialize(Archive& archive) override;
};

/// The boss behind four plates.
struct Boss01Overrides : AlienOverrides, IShieldOverrides, ISpawnAliensCount, ISpawnAliensInterval
{
    void Serialize(Archive& archive) override;
};

/// The boss that drops its bubble to launch a batch.
struct Boss02Overrides : AlienOverrides, IShieldDurationOverrides, ISpawnAliensCount
{
    void Serialize(Archive& archive) override;
};

/// The boss whose beam drains the planet.
struct Boss03Overrides : AlienOverrides
{
    std::optional<float> AttackDamage;
    IntervalOverrides TimeToAttack;

    void Serialize(Archive& archive) override;
};

/// The boss with two arms, which cycles its shield as the second does.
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
