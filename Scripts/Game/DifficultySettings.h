#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

struct DifficultySettingsOverrides;

/// One difficulty. Its tuning overrides are stored under the name of its object, and are read at every access.
class DifficultySettings final : public BehaviourAware
{
public:
    float PlanetHealthMultiplier = 1;
    float AlienSpeedMultiplier = 1;
    float BossHealthMultiplier = 1;
    float WaveSpawnCountMultiplier = 1;
    float DeathWaveChargingTimeMultiplier = 1;

    void Serialize(Archive& archive);

    /// Scales the batches of aliens that bosses spawn.
    float BossSpawnRateMultiplier() const;

    /// The number of children of a splitting alien.
    int AlienSplittedCount() const;

protected:
    void OnFrame() override;
    void GetOverrides();

private:
    float _bossSpawnRateMultiplier = 1;
    int _alienSplittedCount = 0;
    LazyGame _game;

    /// Null until the overrides are loaded. Their records never move or go.
    const DifficultySettingsOverrides* _overrides = nullptr;
};

} // namespace Ravelmor
