/*
 * Drives the life of the game mode: it finds its parts, subscribes to application, audio and
 * screen events, and starts, saves or resumes a run by calling the score, weapons and stages in a
 * set order. Stored sound settings are applied once the preferences are ready, and the store is
 * flushed when the screens close, the application pauses or it quits. A level load ends in
 * OnLevelSceneLoaded, which must prepare the camera and positions before the level begins.
 * Development builds also get console commands and keys that change the time scale.
 */
#include "Scripts/Base/RavelmorGame.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Base/RavelmorLevelState.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/GUI/Camera/GUICamera.h"
#include "Scripts/GUI/Camera/GameCamera.h"
#include "Scripts/GUI/OverlayAndModal/GameWonModal.h"
#include "Scripts/GUI/OverlayAndModal/PauseModal.h"
#include "Scripts/GUI/Screens/SettingsScreen.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Game/StagesCollection.h"
#include "Scripts/Game/WavesCollection.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "Scripts/InputActions.h"
#include "framework/Components/Debug/DebugConsole.h"
#include "framework/Modules/Modals.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Camera.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/UI/Controls/EventSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ravelmor
{

namespace
{

constexpr float DefaultMusicSliderValue = 0.5F;
// Change per key press; ten presses cover the whole range from 0 to 1.
constexpr float TimeScaleStep = 0.1F;

bool IsDevelopmentBuild()
{
    return !App::Instance()->Meta->IsProduction;
}

void FlushPrefsIfPresent()
{
    // Unlike GamePrefs::Storage, this accepts a missing store, since pausing and quitting may come
    // when the module does not exist.
    if (PrefsStorage* prefs = PrefsStorage::Instance())
        prefs->Save();
}

} // namespace

// Defined here because the header only declares InputActions, and destroying the unique_ptr needs
// the complete type.
RavelmorGame::RavelmorGame() = default;
RavelmorGame::~RavelmorGame() = default;

void RavelmorGame::OnAwaken()
{
    // EnableDisableInputs dereferences these without a check, so they must exist before the first
    // enabling or disabling.
    _inputActions = std::make_unique<InputActions>();
    Game::OnAwaken();
    LevelLoaded.Subscribe(this, &RavelmorGame::OnLevelSceneLoaded);
    Overrides = Owner().FindInChildren<Ravelmor::Overrides>();
}

void RavelmorGame::OnStarted()
{
    Game::OnStarted();
    FindParts();

    App& app = *App::Instance();
    app.ApplicationPaused.Subscribe(this, &RavelmorGame::OnApplicationPaused);
    app.ApplicationQuit.Subscribe(this, &RavelmorGame::OnApplicationQuit);
    app.StateChanged.Subscribe(this, &RavelmorGame::OnAppStateChanged);

    if (IsDevelopmentBuild())
        CreateDeveloperAids();
    // If the store is ready already, OnPrefsInitialized runs within this call.
    GamePrefs::WhenReady(*this, [this] { OnPrefsInitialized(); });
    Audio::Instance()->ClipStopped.Subscribe(this, &RavelmorGame::OnClipStopped);
}

void RavelmorGame::OnEnabled()
{
    Game::OnEnabled();
    Screens::Instance()->ScreensDeactivated.Subscribe(this, &RavelmorGame::OnScreensDeactivated);
    if (IsDevelopmentBuild())
        EnableDisableInputs(true);
}

void RavelmorGame::OnDisabled()
{
    Game::OnDisabled();
    // The screens module may be gone by the time this object is disabled, so it is checked here
    // though not in OnEnabled.
    if (Screens* screens = Screens::Instance())
        screens->ScreensDeactivated.Unsubscribe(this, &RavelmorGame::OnScreensDeactivated);
    EnableDisableInputs(false);
}

void RavelmorGame::FindParts()
{
    Weapons = Owner().FindInChildren<WeaponsCollection>();
    Leaderboard = Owner().FindInChildren<Ravelmor::Leaderboard>();
    Score = Owner().FindInChildren<Ravelmor::Score>();
    StagesCollection = Owner().FindInChildren<Ravelmor::StagesCollection>();
    WavesCollection = Owner().FindInChildren<Ravelmor::WavesCollection>();
}

void RavelmorGame::CreateDeveloperAids()
{
    // CreateConsoleCommands dereferences the console, so it is called only when there is one.
    if (App::Instance()->Console() != nullptr)
        CreateConsoleCommands();
    if (DevToolsTemplate)
        DevToolsTemplate->Instantiate();
}

void RavelmorGame::SetGameCamera(Ravelmor::GameCamera* camera)
{
    _gameCamera = camera;
}

RavelmorLevel* RavelmorGame::RavelmorLevel() const
{
    // The cast also gives null for a level of another type.
    return dynamic_cast<Ravelmor::RavelmorLevel*>(Level());
}

void RavelmorGame::StartNewGame()
{
    Score->Clear();
    Weapons->ClearUnlockedWeapons();
    Weapons->ClearFiredWeapons();
    // Everything is locked before the defaults are unlocked, so weapons from an earlier run do not
    // carry over. The opposite order would lock the defaults again.
    Weapons->LockAllWeapons();
    Weapons->UnlockDefaultWeapons();
    StagesCollection->ClearSavedStage();
    StagesCollection->StartNewGame();
}

void RavelmorGame::LoadSavedGame()
{
    Score->Load();
    Weapons->LockAllWeapons();
    Weapons->UnlockDefaultWeapons();
    // Comes after the lock, which would otherwise undo it, and adds the saved weapons to the
    // default ones.
    Weapons->UnlockSavedWeapons();
    StagesCollection->LoadSavedStage();
}

void RavelmorGame::SaveGame()
{
    Score->Save();
    StagesCollection->SaveStageProgress();
}

void RavelmorGame::Run()
{
    App& app = *App::Instance();
    // The first game and the first mode are used; at(0) throws when either list is empty.
    if (!app.GoToGame(app.GameMetas.at(0), app.GameModes.at(0), /*defferMenuDeactivationToLevelLoaded=*/true))
        return;

    // The stored state is kept only if its time is not negative and its scene id has a name. A
    // time of -1, for example, leads to a fresh state.
    auto state = LoadState<RavelmorLevelState>();
    // A state that cannot be loaded would never be replaced, and so would block every later run as well.
    if (!state || state->Time() < 0 || !GetSceneName(state->CurrentSceneId()))
        state = std::make_shared<RavelmorLevelState>();
    LoadLevel<RavelmorLevelState, Ravelmor::RavelmorLevel>([&state] { return state; });
}

void RavelmorGame::ResetProgress()
{
    // Without a stored state there is nothing to reset, and none is created.
    if (const auto state = LoadState<RavelmorLevelState>())
    {
        state->ResetLevelsDone();
        SaveState(*state);
    }
}

void RavelmorGame::SetMainCameraActive(bool active)
{
    GUICamera->Owner().SetActive(active);
    // The main tag changes along with the activity. RavelmorLevel::Begin depends on this: it calls
    // this method with false just before it asks for Camera::Main().
    GUICamera->Owner().SetTag(active ? Camera::MainTag : "Untagged");
    if (auto* gameCamera = active ? nullptr : FindInScenes<Ravelmor::GameCamera>())
        gameCamera->Owner().SetTag(Camera::MainTag);
}

void RavelmorGame::OnPrefsInitialized()
{
    Sounds::SetEffectsEnabled(GamePrefs::Read(PrefsKeys::EffectsEnabled, true));

    // The stored number may lie outside the slider's range: 1.7 becomes 1 and -0.2 becomes 0.
    const float sliderValue = std::clamp(GamePrefs::Read(PrefsKeys::MusicVolume, DefaultMusicSliderValue), 0.0F, 1.0F);
    Audio::Instance()->SetMusicVolume(SettingsScreen::SetMusicVolume(sliderValue));
    // Writes back the slider position, not the volume derived from it, so a missing or
    // out-of-range value is replaced in the store.
    GamePrefs::Write(PrefsKeys::MusicVolume, sliderValue);
}

void RavelmorGame::OnAppStateChanged(App::ApplicationStateEnum state)
{
    // Undoes the switch to the level's camera that was made when the level began.
    if (state == App::ApplicationStateEnum::InMenu)
        SetMainCameraActive(true);
}

void RavelmorGame::OnApplicationPaused(bool paused)
{
    // A paused application may be ended by the system without a quit event, so this can be the
    // last chance to store values.
    if (paused)
        FlushPrefsIfPresent();
}

void RavelmorGame::OnApplicationQuit()
{
    // RavelmorLevel::Pause reads this flag, so that a pause that comes with quitting does not open
    // the pause dialog.
    _isQuitting = true;
    FlushPrefsIfPresent();
}

void RavelmorGame::OnClipStopped(Audio::AudioType type)
{
    // Music that stops is followed by the menu music, except under the dialog of a won game.
    if (type == Audio::AudioType::Music && !Modals::Instance()->IsModalActive<GameWonModal>())
        Sounds::PlayMenuMusic();
}

void RavelmorGame::OnScreensDeactivated()
{
    GamePrefs::Storage().Save();
}

void RavelmorGame::OnLevelSceneLoaded()
{
    _gameCamera = FindInScenes<Ravelmor::GameCamera>();
    // Must happen before BeginLevel, because the level places the planet at one of these positions
    // when it begins.
    GamePositions->TransformPositionsToWorldSpace(_gameCamera->Camera());
    BeginLevel();
}

void RavelmorGame::EnableDisableInputs(bool enable)
{
    // One helper serves both directions, so a handler's subscription and its action's enabled
    // state change together.
    const auto bind = [this, enable](InputAction& action, void (RavelmorGame::*handler)()) {
        action.Performed.SetSubscribed(enable, this, handler);
        enable ? action.Enable() : action.Disable();
    };
    const auto& keys = _inputActions->Ravelmor();
    bind(keys.ToggleConsole(), &RavelmorGame::OnToggleConsole);
    bind(keys.SpeedDownTime(), &RavelmorGame::OnSpeedDownTime);
    bind(keys.SpeedUpTime(), &RavelmorGame::OnSpeedUpTime);
}

void RavelmorGame::OnToggleConsole()
{
    // The only field that may be edited while this key works is the console's own.
    DebugConsole& console = *App::Instance()->Console();
    if (console.IsActive() || !EventSystem::IsEditingText())
        console.ToggleConsole();
}

void RavelmorGame::OnSpeedDownTime()
{
    ChangeTimeScale(-TimeScaleStep);
}

void RavelmorGame::OnSpeedUpTime()
{
    ChangeTimeScale(TimeScaleStep);
}

void RavelmorGame::ChangeTimeScale(float change)
{
    // The pause works through the same time scale, and the game must not move under its dialog.
    const bool isPaused = Modals::Instance()->IsModalActive<PauseModal>();
    // Besides the pause, an open console or a text field being edited blocks the change, since the
    // same keys may then be meant as typing.
    if (isPaused || App::Instance()->Console()->IsActive() || EventSystem::IsEditingText())
        return;
    // At 1 a step down gives 0.9, while a step up stays at 1, so these keys slow the game or stop
    // it but never push it past normal speed. The clamped value is then passed on to the global
    // time scale, which keeps the two equal.
    Timer().SetTimeScale(std::clamp(static_cast<float>(Timer().TimeScale()) + change, 0.0F, 1.0F));
    Time::SetScale(static_cast<float>(Timer().TimeScale()));
    App::Log(fmt::format("TimeScale:{}", Timer().TimeScale()));
}

} // namespace Ravelmor
