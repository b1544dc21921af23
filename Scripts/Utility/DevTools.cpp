/*
 * Turns key presses into direct changes to the running game. `OnAwaken` has to come before
 * `OnEnabled`, because it makes the input actions to which the keys are bound. Actions on the
 * level go through `_level`, which is set when a level loads and cleared when it is destroyed, so
 * they check it before they act. The spawn keys share one selected area, which another key moves
 * on through the collected list.
 */
#include "Scripts/Utility/DevTools.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/GUI/DebugHUD.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/SpawnArea/LineSpawnArea.h"
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "Scripts/InputActions.h"
#include "Scripts/Utility/Helpers.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "framework/Components/Debug/DebugConsole.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/UI/Controls/EventSystem.h"
#include "platform/UI/TextLabel.h"

namespace Ravelmor
{

namespace
{

constexpr std::string_view FirstSpawnAreaName = "centerTop";
constexpr float RechargePercentage = 5;

bool IsConsoleShown()
{
    return App::Instance()->Console()->IsActive();
}

} // namespace

DevTools::DevTools() = default;
DevTools::~DevTools() = default;

void DevTools::OnAwaken()
{
    BehaviourAware::OnAwaken();
    _game->LevelLoaded.Subscribe(this, &DevTools::OnLevelLoaded);
    _game->LevelDestroyed.Subscribe(this, &DevTools::OnLevelDestroyed);
    _inputActions = std::make_unique<InputActions>();
}

void DevTools::OnEnabled()
{
    BehaviourAware::OnEnabled();
    HookInputs();
}

void DevTools::OnStarted()
{
    BehaviourAware::OnStarted();
    // Inactive objects are searched too, because the overlay may be switched off at this point,
    // which is also how `ToggleDebugGUI` hides it.
    if (!DebugHUD)
        DebugHUD = FindInScenes<Ravelmor::DebugHUD>(Search::IncludeInactive);
}

void DevTools::OnDisabled()
{
    BehaviourAware::OnDisabled();
    // `HookInputs` subscribes afresh on each enabling. If the old handlers stayed, one press would
    // act twice after the object had been disabled and enabled again.
    for (InputAction& key : _inputActions->DevTools().Get().Actions())
        key.Performed.Clear();
}

void DevTools::OnFrame()
{
    // Compares the state of the key map with that of the console and switches only when they
    // disagree, so nothing is called in a frame without a change.
    const bool isListening = _inputActions->DevTools().IsEnabled();
    if (isListening && IsConsoleShown())
        DisableInputs();
    else if (!isListening && !IsConsoleShown())
        EnableInputs();

    // The exchange clears the flag as it reads it, so the areas are collected a single time, even
    // if the component is disabled and enabled later.
    if (std::exchange(_isFirstUpdate, false))
        CollectSpawnAreas();
}

void DevTools::HookInputs()
{
    const InputActions::DevToolsActions& keys = _inputActions->DevTools();
    // Makes a handler for one type of alien. The type is captured by value, so each key keeps its
    // own after this method has returned.
    const auto spawning = [this](AlienTypeEnum type) { return [this, type] { SpawnAlien(type); }; };

    Bind(keys.SpawnBasicAlien(), spawning(AlienTypeEnum::Basic));
    Bind(keys.SpawnBuffedAlien(), spawning(AlienTypeEnum::BasicBuffed));
    Bind(keys.SpawnPartiallyShieldedAlien(), spawning(AlienTypeEnum::PartiallyShielded));
    Bind(keys.SpawnFullyShieldedAlien(), spawning(AlienTypeEnum::FullyShielded));
    Bind(keys.SpawnSpecialMovementAlien(), spawning(AlienTypeEnum::SpecialMovement));
    Bind(keys.SpawnSpiralMovementAlien(), spawning(AlienTypeEnum::SpiralMovement));
    Bind(keys.SpawnExploderAlien(), spawning(AlienTypeEnum::Exploder));
    Bind(keys.SpawnBoss01(), spawning(AlienTypeEnum::Boss01));
    Bind(keys.SpawnBoss02(), spawning(AlienTypeEnum::Boss02));
    Bind(keys.SpawnBoss03(), spawning(AlienTypeEnum::Boss03));
    Bind(keys.SpawnBoss04(), spawning(AlienTypeEnum::Boss04));
    Bind(keys.CycleSpawnAreaId(), [this] { SelectNextSpawnArea(); });
    Bind(keys.DestroyAliens(), [this] { DestroyAliens(Victims::OrdinaryAliens); });
    Bind(keys.DestroyBoss(), [this] { DestroyAliens(Victims::Bosses); });
    Bind(keys.DestroyPlanet(), [this] { DestroyPlanet(); });
    Bind(keys.RechargeDeathWave(), [this] { RechargeDeathWave(); });
    Bind(keys.ToggleDebugGUI(), [this] { ToggleDebugGUI(); });
    Bind(keys.NextWave(), [this] { NextWave(); });
}

// The map is switched only once a frame, and a key may arrive in the very frame in which the console opened.
void DevTools::Bind(InputAction& key, std::function<void()> action)
{
    // The condition is tested at the moment of the press, not at binding, and the action is moved
    // into the handler, which then owns it.
    key.Performed.Subscribe(this, [action = std::move(action)] {
        if (!IsConsoleShown() && !EventSystem::IsEditingText())
            action();
    });
}

void DevTools::EnableInputs()
{
    _inputActions->DevTools().Enable();
}

void DevTools::DisableInputs()
{
    _inputActions->DevTools().Disable();
}

void DevTools::OnLevelLoaded()
{
    _level = _game->RavelmorLevel();
    EnableInputs();
}

void DevTools::OnLevelDestroyed()
{
    _level = nullptr;
    DisableInputs();
}

bool DevTools::IsWaveRunning() const
{
    // Follows the chain from level to stage to wave and gives false at the first null, so callers
    // may use `_level` without a check of their own once this returns true.
    const Stage* stage = _level ? _level->Stage() : nullptr;
    return stage != nullptr && stage->CurrentWave() != nullptr && _level->LevelStatus() == LevelStatusEnum::Playing;
}

void DevTools::CollectSpawnAreas()
{
    // The order of the list is the order in which the key cycles: points, then lines, then those
    // waypoints that carry a `SpawnArea`. Other waypoints are skipped.
    const GamePositions& positions = *_game->GamePositions;
    _spawnAreas.assign(positions.SpawnPoints.begin(), positions.SpawnPoints.end());
    _spawnAreas.insert(_spawnAreas.end(), positions.SpawnLines.begin(), positions.SpawnLines.end());
    for (const Ref<SceneObject>& waypoint : positions.Waypoints)
        if (auto* area = waypoint->Find<SpawnArea>())
            _spawnAreas.emplace_back(area);

    // Stops one short of the named area, because `SelectNextSpawnArea` steps forward before it
    // selects. With the area at index 3, the index becomes 2 and the step lands on 3. If no area
    // has the name, the index stays -1 and the step selects the first one. If several have it, the
    // last one wins.
    for (int index = 0; index < std::ssize(_spawnAreas); ++index)
        if (_spawnAreas[index]->Name() == FirstSpawnAreaName)
            _currentSpawnAreaIndex = index - 1;
    SelectNextSpawnArea();
}

void DevTools::SelectNextSpawnArea()
{
    if (_spawnAreas.empty())
        return;
    // Wraps round at the end: with five areas, index 4 is followed by (4 + 1) % 5 = 0. The
    // division needs the check for an empty list above.
    _currentSpawnAreaIndex = (_currentSpawnAreaIndex + 1) % static_cast<int>(_spawnAreas.size());
    SelectedSpawnArea = _spawnAreas[_currentSpawnAreaIndex];
    if (DebugHUD)
        DebugHUD->SelectedSpawnAreaText->SetText(SelectedSpawnArea->Name());
}

void DevTools::SpawnAlien(AlienTypeEnum type)
{
    // Outside a running wave, or with no area selected, the key does nothing.
    if (IsWaveRunning() && SelectedSpawnArea)
        _level->AlienSpawner().SpawnAlien(type, *SelectedSpawnArea);
}

void DevTools::SpawnCustomAliens()
{
    if (!IsWaveRunning())
        return;
    constexpr float Speed = 5;
    _level->AlienSpawner().SpawnAlien(AlienTypeEnum::FullyShielded, Vector2(400, 700)).SetSpeed(Speed);
    _level->AlienSpawner().SpawnAlien(AlienTypeEnum::Exploder, Vector2(300, 700)).SetSpeed(Speed);
}

void DevTools::DestroyAliens(Victims victims)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a dying alien may spawn others.
    for (std::size_t index = 0; _level && index < _level->Aliens().size(); ++index)
    {
        // The level, the size and the element are read again on each pass, since a death can
        // change the list or bring about the end of the level. An iterator kept across
        // `ApplyDamage` could be left dangling.
        Alien& alien = *_level->Aliens()[index];
        const bool isBoss = alien.AlienClass() == AlienClassEnum::Boss;
        // Both sides must agree: bosses die only for `Victims::Bosses`, the others only for
        // `Victims::OrdinaryAliens`. Aliens that are no longer living are passed over, so they are
        // not killed twice.
        if (alien.IsLiving() && isBoss == (victims == Victims::Bosses))
            alien.ApplyDamage(nullptr, alien.Health() + 1);
    }
}

void DevTools::DestroyPlanet()
{
    if (IsWaveRunning())
        _level->Planet()->ApplyDamage(nullptr, _level->Planet()->Health());
}

void DevTools::RechargeDeathWave()
{
    // Goes through the game's weapons instead of `_level`, so it does not depend on a running
    // wave.
    _game->Weapons->DeathWave->Charging->Charge(RechargePercentage);
}

void DevTools::ToggleDebugGUI()
{
    if (DebugHUD)
        DebugHUD->Owner().SetActive(!DebugHUD->Owner().IsActive());
}

void DevTools::NextWave()
{
    // Needs only a loaded level, not a running wave, unlike the keys that spawn aliens or destroy
    // the planet.
    if (_level)
        _level->LoadNextWave();
}

void DevTools::DrawMarker() const
{
    if (SelectedSpawnArea)
        Helpers::DrawCircle2D(SelectedSpawnArea->Owner().Position(), 40, Rgb(0xFFEB04));
}

} // namespace Ravelmor
