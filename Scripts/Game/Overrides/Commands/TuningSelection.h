#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Game/Overrides/ValuesOverrides.h"

#include <string>
#include <string_view>

namespace Ravelmor
{

class DifficultySettings;
class PointSpawnArea;
class Stage;

/// What the tuning commands work on: one alien type, bullet type, weapon type, stage, wave, spawn point and difficulty.
/// Nothing is selected at first, and selections are not stored. Whatever cannot be done throws a `Refusal`.
class TuningSelection
{
public:
    /// A record of the overrides, with the name of what it tunes. Records never move or go.
    template <class Record>
    struct Selected
    {
        std::string name;
        Record* record = nullptr;
    };

    // What there is to choose from, one a line.
    std::string ListAlienTypes() const;
    std::string ListBulletTypes() const;
    std::string ListWeaponTypes() const;
    std::string ListStages() const;
    std::string ListWaves() const;
    std::string ListSpawnPoints() const;
    std::string ListDifficulties() const;

    // Each returns the reply. An empty argument asks for the present selection.
    std::string SelectAlienType(std::string_view key);
    std::string SelectBulletType(std::string_view key);
    std::string SelectWeaponType(std::string_view key);
    std::string SelectStage(std::string_view index);
    std::string SelectWave(std::string_view index);
    std::string SelectSpawnPoint(std::string_view name);
    std::string SelectDifficulty(std::string_view name);

    const Selected<AlienOverrides>& AlienRecord() const;
    const Selected<BulletOverrides>& BulletRecord() const;
    const Selected<WeaponOverrides>& WeaponRecord() const;

    /// Refused while a level runs: waves are edited between runs.
    const Selected<RandowWaveOverrides>& WaveRecord() const;
    const Selected<SpawnPointOverrides>& SpawnPointRecord() const;
    const Selected<DifficultySettingsOverrides>& DifficultyRecord() const;

    // The objects that the last two records tune. Refused when they have gone since they were selected.
    const PointSpawnArea& SpawnPoint() const;
    const DifficultySettings& Difficulty() const;

private:
    const Stage& SelectedStage() const;
    const Selected<RandowWaveOverrides>& SelectedWave() const;

    LazyGame _game;
    Selected<AlienOverrides> _selectedAlienOverrides;
    Selected<BulletOverrides> _selectedBulletOverrides;
    Selected<WeaponOverrides> _selectedWeaponOverrides;
    Ref<Stage> _selectedStage;
    Selected<RandowWaveOverrides> _selectedWaveOverrides;
    Ref<PointSpawnArea> _selectedSpawnPoint;
    Selected<SpawnPointOverrides> _selectedSpawnPointOverrides;
    Ref<DifficultySettings> _selectedDifficultySettings;
    Selected<DifficultySettingsOverrides> _selectedDifficultySettingsOverrides;
};

} // namespace Ravelmor
