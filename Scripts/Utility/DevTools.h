#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

#include <functional>
#include <memory>
#include <vector>

namespace Olvane::Platform
{
class InputAction;
} // namespace Olvane::Platform

namespace Ravelmor
{

class DebugHUD;
class InputActions;
class RavelmorLevel;
class SpawnArea;

/// The development build's hot keys: they spawn and destroy aliens, skip waves and toggle the debug overlay. They are
/// silent while the console shows or a text field is edited. Its object must be kept across scene loads.
class DevTools : public BehaviourAware
{
public:
    /// Left unset, it is looked up on the first frame.
    Ref<Ravelmor::DebugHUD> DebugHUD;

    /// Where the spawn keys spawn.
    Ref<SpawnArea> SelectedSpawnArea;

    DevTools();
    ~DevTools() override;

    /// Rings the selected area with debug lines, as an aid to laying out the play field.
    void DrawMarker() const;

protected:
    void OnAwaken() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnFrame() override;

    virtual void HookInputs();
    virtual void EnableInputs();
    virtual void DisableInputs();

    void NextWave();

    // Places for further keys; none is bound.
    void WinGame() {}
    void WinStage() {}
    void LoseStage() {}
    void PreviousStage() {}
    void NextStage() {}
    void RestartStage() {}
    void PreviousWave() {}
    void RestartWave() {}

private:
    enum class Victims
    {
        OrdinaryAliens,
        Bosses
    };

    void Bind(InputAction& key, std::function<void()> action);
    void OnLevelLoaded();
    void OnLevelDestroyed();

    /// Between stages and once the run is decided, nothing may threaten the planet: the run could not go on.
    bool IsWaveRunning() const;

    void CollectSpawnAreas();
    void SelectNextSpawnArea();
    void SpawnAlien(AlienTypeEnum type);
    void SpawnCustomAliens();
    void DestroyAliens(Victims victims);
    void DestroyPlanet();
    void RechargeDeathWave();
    void ToggleDebugGUI();

    LazyGame _game;
    Ref<RavelmorLevel> _level;
    std::unique_ptr<InputActions> _inputActions;
    std::vector<Ref<SpawnArea>> _spawnAreas;
    int _currentSpawnAreaIndex = -1;
    bool _isFirstUpdate = true;
};

} // namespace Ravelmor
