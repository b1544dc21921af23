#pragma once

#include "Scripts/Prelude.h"
#include "Scripts/Weapon/WeaponTypeEnum.h"
#include "framework/BehaviourAware.h"

#include <span>
#include <vector>

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Alien;
class RavelmorGame;
class Wave;

/// A list of waves that are played one after the other. Its object is active only while it runs.
class Stage : public BehaviourAware
{
public:
    Event<Stage&> StageStarted;
    Event<Stage&> StageFinished;

    /// Whether finishing this stage saves the game.
    bool AutoSave = false;
    WeaponTypeEnum RewardWeaponType = WeaponTypeEnum::Default;

    /// In play order; an entry may repeat.
    std::vector<Ref<Wave>> Waves;
    Ref<RavelmorGame> Game;

    virtual void Serialize(Archive& archive);
    std::string ToString() const override;

    /// Its place among its siblings, counted from 1.
    int Id() const;
    std::string Title() const;
    int SpawnedWaves() const { return _spawnedWaves; }
    bool AreAllWavesSpawned() const { return _areAllWavesSpawned; }

    /// Null once the stage has ended.
    Wave* CurrentWave() const { return _currentWave.Get(); }
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    int TotalAliensCount() const { return _totalAliensCount; }
    int TotalDeadAliens() const { return _totalDeadAliens; }

    /// The share of the expected aliens that are dead. It never falls while the stage runs.
    float Progress() const { return _progress; }

    virtual void Begin();
    virtual void End();
    virtual void OnAliensDied(std::span<const Ref<Alien>> aliens);
    virtual void UpdateProgress();

    void LoadNextWave();
    void OnWaveFinished(Wave& wave);

    /// Expects `value` more aliens, such as the children of a splitter.
    void UpdateTotalAliensCount(int value);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::string _titleText;
    Ref<Wave> _currentWave;
    int _currentWaveIndex = -1;
    int _spawnedWaves = 0;
    bool _areAllWavesSpawned = false;
    int _totalAliensCount = 0;
    int _totalDeadAliens = 0;
    float _progress = 0;
};

} // namespace Ravelmor
