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

class Overrides;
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
    /// Looked up by name at each access, so that nothing is read of overrides that have gone. Null until they are
    /// loaded, and once they are gone.
    const DifficultySettingsOverrides* Record() const;

    float _bossSpawnRateMultiplier = 1;
    int _alienSplittedCount = 0;
    LazyGame _game;
    Ref<Overrides> _overrides;
    bool _overridesLoaded = false;
};

} // namespace Ravelmor
