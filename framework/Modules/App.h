#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Components/App/AppMeta.h"
#include "framework/Components/App/Menu.h"
#include "framework/Components/App/Timer.h"
#include "framework/Components/Games/GameMeta.h"
#include "framework/Components/Games/GameModeMeta.h"
#include "platform/Core/ILogger.h"

#include <optional>

namespace Olvane::Platform
{
class Template;
} // namespace Olvane::Platform

namespace Olvane::Engine
{

class DebugConsole;
class LoggerFactory;

inline namespace Modules
{

class Game;
class GUI;

/// The hub that everything else reaches first. It holds the application's meta data, timer, menu, game module, console
/// and logger, switches between menu and game, and relays the host's notifications.
class App final : public BehaviourAwareSingleton<App>
{
public:
    enum class ApplicationStateEnum
    {
        Undefined,
        InMenu,
        InGame
    };

    /// Ahead of every ordinary component, so that they find it set up, and at quit the level ends while they still
    /// run. A game's start-up entry goes lower still to be in time for `AddingLoggers`.
    static constexpr int HookOrder = -900;

    Event<bool> ApplicationPaused;
    Event<> ApplicationQuit;
    Event<bool> ApplicationFocus;

    /// The moment to add providers: raised just before the logger is built.
    Event<LoggerFactory&> AddingLoggers;
    Event<ApplicationStateEnum> StateChanged;

    // Raised by the three UI registries.
    Event<> ScreensPopulated;
    Event<> OverlaysPopulated;
    Event<> ModalsPopulated;

    Ref<AppMeta> Meta;
    Ref<Template> DebugConsoleTemplate;
    std::vector<Ref<GameMeta>> GameMetas;
    std::vector<Ref<GameModeMeta>> GameModes;

    int DebugLevel() const { return _debugLevel; }
    void SetDebugLevel(int level) { _debugLevel = level; }

    /// Null until `App` is first enabled.
    ILogger* Logger() const { return _logger.get(); }
    Engine::Timer& Timer() { return _timer; }
    Engine::Menu& Menu() { return _menu; }
    Modules::Game* Game() const { return _game.Get(); }
    Modules::GUI* GUI();
    ApplicationStateEnum CurrentState() const { return _currentState; }

    /// Null until `AddDebugConsole`.
    DebugConsole* Console() const { return _console.Get(); }
    void SetConsole(DebugConsole* console);

    /// Shows the menu at once; a running level ends over the next frames, and `Game::LevelDestroyed` then carries the
    /// token. False when already in the menu.
    bool GoToMenu(std::optional<std::string> token = {});

    /// False when already in a game.
    bool GoToGame(Ref<GameMeta> meta, Ref<GameModeMeta> gameMode, bool defferMenuDeactivationToLevelLoaded = false);

    /// Pauses the game and enters the menu, or the reverse.
    void SetGamePause(bool pauseStatus);
    bool IsGamePaused() const;
    bool IsSceneLoaded(std::string_view sceneName) const;

    /// Creates the console, hidden, under `gui` or else under the `GUI` module, and returns its UI.
    SceneObject& AddDebugConsole(SceneObject* gui = nullptr);
    static void DestroySceneObject(SceneObject* obj);

    // The logging facade. Until there is an `App` with a logger, it writes to the engine's log.
    static bool IsLogTypeAllowed(LogType type);
    static void Log(LogType type, std::string_view message, const Object* context = nullptr);
    static void Log(LogType type, std::string_view tag, std::string_view message, const Object* context = nullptr);
    static void Log(std::string_view message);
    static void Log(std::string_view tag, std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view tag, std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view tag, std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);

    /// Takes an optional context object, the format text and its arguments.
    template <class... Args>
    static void LogFormat(LogType type, const Args&... args)
    {
        FacadeLogger().LogFormat(type, args...);
    }

    int ExecutionOrder() const override { return HookOrder; }
    void OnSingletonInstantiating() override;

private:
    void OnAwaken() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnFixedStep() override;

    static ILogger& FacadeLogger();

    void Initialize();
    void InitLoggers();
    void FollowEngine();
    void SetState(ApplicationStateEnum state);
    void OnApplicationPause(bool paused);
    void OnSceneLoaded(const std::string& name);
    void OnLevelLoaded();

    int _debugLevel = 0;
    std::shared_ptr<ILogger> _logger;
    Engine::Timer _timer = Engine::Timer::CreateAndStartTimer();
    Engine::Menu _menu;
    Ref<Modules::Game> _game;
    ApplicationStateEnum _currentState = ApplicationStateEnum::Undefined;
    Ref<DebugConsole> _console;
    Ref<Modules::GUI> _gui;
    std::vector<std::string> _scenesLoaded;
    bool _defferMenuDeactivationToLevelLoaded = false;
};

} // namespace Modules
} // namespace Olvane::Engine
