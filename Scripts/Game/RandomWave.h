#pragma once

#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Game/Wave.h"

namespace Ravelmor
{

class AlienSpawner;
class SpawnArea;

/// Spawns a number of aliens of randomly drawn types at the game's spawn rate, and finishes when they are all gone.
/// Tuning overrides hold from `Begin` until it is deactivated.
class RandomWave : public Wave
{
public:
    enum class SpawnAreaSelectionEnum
    {
        Random,
        Sequence
    };

    SpawnAreaSelectionEnum SpawnAreaSelection = SpawnAreaSelectionEnum::Random;

    // Neither may be empty.
    std::vector<Ref<SpawnArea>> SpawnAreas;
    std::vector<AlienTypeEnum> AlienTypes;

    virtual void Serialize(Archive& archive);
    std::string ToString() const override;

    /// The number to spawn: the authored count, scaled by the difficulty unless this is a boss wave.
    int Count() const;
    void SetAuthoredCount(int count) { _count = count; }

    void ApplyOverrides() override;
    void Begin() override;
    bool IsFinishConditionMet() const override { return _aliens.empty(); }
    bool IsBossWave() const override;

protected:
    void OnAwaken() override;
    void OnDisabled() override;
    void OnFrame() override;

    virtual void StoreInitialObjectValues();
    virtual void RestoreInitialObjectValues();

    AlienTypeEnum GetRandomAlienType() const;
    SpawnArea& GetSpawnArea();

private:
    void SpawnIfDue(AlienSpawner& spawner);

    int _count = 0;
    int _spawnedCount = 0;
    std::size_t _currentSpawnArea = 0;

    int _initialCount = 0;
    std::vector<Ref<SpawnArea>> _initialSpawnAreas;
    std::vector<AlienTypeEnum> _initialAlienTypes;
};

} // namespace Ravelmor
