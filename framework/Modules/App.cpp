/*
 * Switches the application between menu and game and ties the timer, loggers and scene list to the
 * engine's hooks. Waking finds the game module and subscribes to scene, application and level
 * events; enabling then builds the logger. `GoToMenu` and `GoToGame` change the state first and
 * the game and menu afterwards, while pausing leaves the state alone. The static logging functions
 * go through `FacadeLogger`, which picks the logger on each call.
 */
#include "framework/Modules/App.h"

#include "framework/Components/Debug/DebugConsole.h"
#include "framework/Logging/LoggerFactoryExtensions.h"
#include "framework/Modules/GUI.h"
#include "framework/Modules/Game.h"
#include "platform/Core/Application.h"
#include "platform/Core/DefaultLogger.h"
#include "platform/Scene/Destroy.h"
#include "platform/Scene/SceneManager.h"
#include "platform/Scene/Template.h"
#include "platform/UI/LayoutRect.h"

#include <algorithm>

namespace Olvane::Engine
{
inline namespace Modules
{

Modules::GUI* App::GUI()
{
    // Sought on first need, and again on later calls for as long as none is found.
    if (!_gui)
        _gui = FindInScenes<Modules::GUI>();
    return _gui.Get();
}

void App::SetConsole(DebugConsole* console)
{
    _console = console;
}

bool App::GoToMenu(std::optional<std::string> token)
{
    if (_currentState == ApplicationStateEnum::InMenu)
        return false;

    // Comes first so that a level asking for the menu while it ends meets the check above and gets
    // false.
    SetState(ApplicationStateEnum::InMenu);
    // Cancels a hiding that still waits for a level; otherwise a late `LevelLoaded` would hide the
    // menu shown here.
    _defferMenuDeactivationToLevelLoaded = false;
    _game->SetActive(false, {}, {}, true, std::move(token));
    _menu.SetActive(true);
    return true;
}

bool App::GoToGame(Ref<GameMeta> meta, Ref<GameModeMeta> gameMode, bool defferMenuDeactivationToLevelLoaded)
{
    if (_currentState == ApplicationStateEnum::InGame)
        return false;
    // Both lists are checked before anything changes, so a throw leaves the state, the game and
    // the menu as they were.
    if (GameMetas.empty())
        throw ArgumentException(Texts::Errors::NoGamesToRunFound, "GameMetas");
    if (GameModes.empty())
        throw ArgumentException(Texts::Errors::NoGamesToRunFound, "GameModes");

    // Before the state changes: a level may ask for the menu as it ends, and that must not undo this call.
    _game->FinishPendingDeactivation();

    SetState(ApplicationStateEnum::InGame);
    _game->SetActive(true, meta, gameMode, true);
    _defferMenuDeactivationToLevelLoaded = defferMenuDeactivationToLevelLoaded;
    // When deferred, the menu stays up until `OnLevelLoaded` hides it.
    if (!defferMenuDeactivationToLevelLoaded)
        _menu.SetActive(false);
    return true;
}

void App::SetGamePause(bool pauseStatus)
{
    _game->OnGamePauseSet(pauseStatus);
    // The state remains `InGame`, so `GoToMenu` still works from the pause menu.
    _menu.SetActive(pauseStatus);
}

bool App::IsGamePaused() const
{
    return _currentState == ApplicationStateEnum::InGame && _game->Timer().IsPaused();
}

bool App::IsSceneLoaded(std::string_view sceneName) const
{
    return std::ranges::find(_scenesLoaded, sceneName) != _scenesLoaded.end();
}

SceneObject& App::AddDebugConsole(SceneObject* gui)
{
    if (!DebugConsoleTemplate)
        throw Exception(fmt::format(Texts::Errors::ObjectCannotBeNull, "DebugConsoleTemplate"));
    // A parent passed by the caller wins; the `GUI` module's object is only the fallback, and
    // having neither is an error.
    if (gui == nullptr && GUI() != nullptr)
        gui = &GUI()->Owner();
    if (gui == nullptr)
        throw Exception(fmt::format(Texts::Errors::ObjectCannotBeNull, "gui"));

    SceneObject& instance = DebugConsoleTemplate->Instantiate({.parent = gui});
    auto& rect = instance.Get<LayoutRect>();
    rect.SetAnchoredPosition({0, 0});
    // Only the width delta is cleared, so a template's (40, 200) becomes (0, 200).
    rect.SetSizeDelta({0, rect.SizeDelta().y});

    // The component sits on the `App` object, not on the new UI, so deactivating the instance
    // below does not deactivate it.
    _console = Owner().Add<DebugConsole>();
    _console->SetRoot(instance.Find<DebugConsoleRoot>());
    instance.SetActive(false);
    return instance;
}

void App::DestroySceneObject(SceneObject* obj)
{
    Destroy(obj);
}

bool App::IsLogTypeAllowed(LogType type)
{
    return FacadeLogger().IsLogTypeAllowed(type);
}

void App::Log(LogType type, std::string_view message, const Object* context)
{
    FacadeLogger().Log(type, message, context);
}

void App::Log(LogType type, std::string_view tag, std::string_view message, const Object* context)
{
    FacadeLogger().Log(type, tag, message, context);
}

void App::Log(std::string_view message)
{
    FacadeLogger().Log(message);
}

void App::Log(std::string_view tag, std::string_view message, const Object* context)
{
    FacadeLogger().Log(tag, message, context);
}

void App::LogWarning(std::string_view tag, std::string_view message, const Object* context)
{
    FacadeLogger().LogWarning(tag, message, context);
}

void App::LogError(std::string_view tag, std::string_view message, const Object* context)
{
    FacadeLogger().LogError(tag, message, context);
}

void App::LogException(const std::exception& exception, const Object* context)
{
    FacadeLogger().LogException(exception, context);
}

ILogger& App::FacadeLogger()
{
    const App* app = Instance();
    return app != nullptr && app->_logger ? *app->_logger : *DefaultLogger::Shared();
}

void App::OnSingletonInstantiating()
{
    if (!IsInstantiated())
        Initialize();
}

void App::OnAwaken()
{
    Initialize();
    FollowEngine();
    // Needs `Initialize` to have run, since that is where the game module is looked up.
    if (_game)
        _game->LevelLoaded.Subscribe(this, &App::OnLevelLoaded);
    BehaviourAwareSingleton::OnAwaken();
}

void App::OnStarted()
{
    _timer.ResetTimer(false);
    BehaviourAwareSingleton::OnStarted();
}

void App::OnEnabled()
{
    _timer.SetIsPaused(false);
    InitLoggers();
    BehaviourAwareSingleton::OnEnabled();
}

void App::OnDisabled()
{
    _timer.SetIsPaused(true);
    if (_game)
    {
        // The level ends before the providers are disposed, so that what it logs on its way out
        // comes before their shutdown.
        _game->FinishPendingDeactivation();
        _game->SetActive(false);
    }
    LoggerFactory::Instance().DisposeProviders();
    BehaviourAwareSingleton::OnDisabled();
}

void App::OnFrame()
{
    _timer.Update();
}

void App::OnFixedStep()
{
    _timer.FixedStepUpdate();
}

// Can run twice, from `OnSingletonInstantiating` and again from `OnAwaken`. Repeating it sets the
// same timer option again and searches for the game only while none is known.
void App::Initialize()
{
    if (!Meta)
        throw NullReferenceException("Meta");
    _timer.SetAffectEngineTimeScale(Meta->SetTimeScaleOnPause);
    if (!_game)
        _game = FindInScenes<Modules::Game>();
}

void App::InitLoggers()
{
    // The engine's log is added ahead of whatever the `AddingLoggers` handlers contribute. The
    // logger must be created last, because it takes its loggers from the providers present at that
    // moment.
    LoggerFactory& factory = LoggerFactoryExtensions::AddEngineLog(LoggerFactory::Instance());
    AddingLoggers.Raise(factory);
    _logger = factory.CreateLogger();
}

void App::FollowEngine()
{
    SceneManager& scenes = SceneManager::Current();
    scenes.SceneLoaded.Subscribe(this, &App::OnSceneLoaded);
    scenes.SceneUnloaded.Subscribe(this, [this](const std::string& name) { std::erase(_scenesLoaded, name); });

    Application& application = Application::Current();
    application.Paused.Subscribe(this, &App::OnApplicationPause);
    application.FocusChanged.Subscribe(this, [this](bool hasFocus) { ApplicationFocus.Raise(hasFocus); });
    application.Quitting.Subscribe(this, [this] { ApplicationQuit.Raise(); });
}

void App::SetState(ApplicationStateEnum state)
{
    // Assigned before the event, so handlers that read `CurrentState` see the new value. The game
    // and menu have not been switched yet at that point.
    _currentState = state;
    StateChanged.Raise(state);
}

void App::OnApplicationPause(bool paused)
{
    _timer.SetIsPaused(paused);
    ApplicationPaused.Raise(paused);
}

void App::OnSceneLoaded(const std::string& name)
{
    // Keeps each name once, so a single erase on unloading is enough for `IsSceneLoaded` to turn
    // false.
    if (!IsSceneLoaded(name))
        _scenesLoaded.push_back(name);
}

void App::OnLevelLoaded()
{
    // The flag is cleared as it is read, so only the first level loaded after a deferred
    // `GoToGame` hides the menu; later loads leave it as it is.
    if (std::exchange(_defferMenuDeactivationToLevelLoaded, false))
        _menu.SetActive(false);
}

} // namespace Modules
} // namespace Olvane::Engine
