#pragma once

#include "Scripts/Prelude.h"
#include "framework/Modules/App.h"
#include "framework/Modules/Audio.h"
#include "framework/Modules/Game.h"
#include "framework/Modules/Screens.h"
#include "platform/Scene/Template.h"

#include <memory>

namespace Olvane::Platform
{
class EventSystem;
} // namespace Olvane::Platform

namespace Ravelmor
{

class GUICamera;
class GameCamera;
class GamePositions;
class GameSettings;
class InputActions;
class Leaderboard;
class Overrides;
class Planet;
class RavelmorLevel;
class Score;
class StagesCollection;
class WavesCollection;
class WeaponsCollection;

/// The game mode: the hub through which the game's parts reach each other. It starts, saves and resumes runs, applies
/// the stored sound settings and keeps the music going.
class RavelmorGame final : public Game
{
public:
    static constexpr float ScreenSizeXmin = 0;
    static constexpr float ScreenSizeXmax = 0;
    static constexpr float ScreenSizeYmin = 0;
    static constexpr float ScreenSizeYmax = 0;
    static constexpr float MusicVolume = 0.2F;

    Ref<Ravelmor::GUICamera> GUICamera;
    Ref<Ravelmor::GamePositions> GamePositions;
    Ref<Ravelmor::GameSettings> GameSettings;
    Ref<Ravelmor::Planet> Planet;
    Ref<EventSystem> CurrentEventSystem;
    Ref<Asset> RenderPipelineSettings;

    /// Instantiated in development builds only.
    Ref<Template> DevToolsTemplate;

    // Found among the children: the overrides at creation, the others on the first frame.
    Ref<WeaponsCollection> Weapons;
    Ref<Ravelmor::Leaderboard> Leaderboard;
    Ref<Ravelmor::Score> Score;
    Ref<Ravelmor::StagesCollection> StagesCollection;
    Ref<Ravelmor::WavesCollection> WavesCollection;
    Ref<Ravelmor::Overrides> Overrides;

    RavelmorGame();
    ~RavelmorGame() override;

    /// The level scene's camera; null outside a level.
    Ravelmor::GameCamera* GameCamera() const { return _gameCamera.Get(); }
    void SetGameCamera(Ravelmor::GameCamera* camera);

    /// Null outside a level.
    Ravelmor::RavelmorLevel* RavelmorLevel() const;

    bool IsQuitting() const { return _isQuitting; }

    /// While it is set, the planet ignores all damage.
    bool NoDamage() const { return _noDamage; }

    int Difficulty() const { return _difficulty; }
    void SetDifficulty(int difficulty) { _difficulty = difficulty; }
    float DifficultyTimeMultiplier() const { return _difficultyTimeMultiplier; }
    void SetDifficultyTimeMultiplier(float multiplier) { _difficultyTimeMultiplier = multiplier; }

    /// Resets the score, the weapons and the saved stage, and selects the first stage.
    void StartNewGame();

    /// Restores the score, the weapons and the stage as they were last saved.
    void LoadSavedGame();
    void SaveGame();

    /// Enters the game state and loads the level. Does nothing while a run is under way.
    void Run();

    /// Forgets which levels the stored level state lists as done.
    void ResetProgress();

    /// Chooses between the menu camera (true) and the level's camera.
    void SetMainCameraActive(bool active);

    /// Registers the general, the tuning and, in a development build, the developer commands with the console.
    void CreateConsoleCommands();
    void CreateDevConsoleCommands();
    static std::string GetDevConsoleCommandsHelp();

    template <class T>
    Routine SetScreenActiveAsync(bool active)
    {
        co_await Wait::EndOfFrame();
        Screens::Instance()->SetScreenActive<T>(active);
    }

protected:
    void OnAwaken() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void FindParts();
    void CreateDeveloperAids();
    void EnableDisableInputs(bool enable);

    void OnPrefsInitialized();
    void OnAppStateChanged(App::ApplicationStateEnum state);
    void OnApplicationPaused(bool paused);
    void OnApplicationQuit();
    void OnClipStopped(Audio::AudioType type);
    void OnScreensDeactivated();
    void OnLevelSceneLoaded();
    void OnToggleConsole();
    void OnSpeedDownTime();
    void OnSpeedUpTime();
    void ChangeTimeScale(float change);

    std::unique_ptr<InputActions> _inputActions;
    Ref<Ravelmor::GameCamera> _gameCamera;
    bool _isQuitting = false;
    bool _noDamage = false;
    int _difficulty = 0;
    float _difficultyTimeMultiplier = 0;
};

} // namespace Ravelmor
