/*
 * Runs one game at a time and carries its level from adoption to destruction. `SetActive` switches
 * the game on with a listed meta and mode, or off, which ends, saves and destroys the level either
 * at once or through routines. The ids of those routines are kept, so the next switch can stop
 * them and finish their work on the spot. A level is ended before it is destroyed, because the end
 * writes scores, currencies and time into the level's state and saves it.
 */
#include "framework/Modules/Game.h"

#include "framework/Components/Debug/Cheats.h"
#include "framework/Components/GUI/PanelRegistry.h"
#include "framework/Components/Games/Tutorial.h"
#include "framework/Modules/App.h"
#include "platform/Scene/Destroy.h"

#include <algorithm>

namespace Olvane::Engine
{
inline namespace Modules
{

namespace
{

struct GameStatics
{
    // The default answers true, so it does not hold up an asynchronous deactivation.
    std::function<bool()> deactivateGameFn = [] { return true; };
};

template <class T>
void RequireListed(const std::vector<Ref<T>>& list, T& item, const char* parameterName)
{
    if (std::ranges::find(list, Ref<T>(item)) == list.end())
        throw ArgumentException(Texts::Errors::CollectionDoesNotContainItem, parameterName);
}

} // namespace

Game::Game() = default;
Game::~Game() = default;

std::function<bool()>& Game::DeactivateGameFn()
{
    return PerEngine<GameStatics>().deactivateGameFn;
}

void Game::OnAwaken()
{
    BehaviourAwareSingleton::OnAwaken();
    Initialize();
    SavingLevelState.Subscribe(this, &Game::CopyToState);
}

void Game::OnFrame()
{
    _timer.Update();
}

void Game::OnFixedStep()
{
    _timer.FixedStepUpdate();
}

void Game::Initialize()
{
    const Ref<AppMeta> appMeta = App::Required().Meta;
    _timer.SetAffectEngineTimeScale(appMeta->SetTimeScaleOnPause);
    _timer.SetIsPaused(true);
    _cheats = std::make_unique<Engine::Cheats>(appMeta, _timer);
}

bool Game::SetActive(bool value, Ref<GameMeta> meta, Ref<GameModeMeta> gameMode, bool async,
                     std::optional<std::string> token)
{
    // Asking for the state the game is already in does nothing at all; even the token is ignored.
    if (value == _isActive)
        return false;

    // Must come before the new token is stored. `DestroyLevel` hands out `_lastToken`, and a level
    // finished here has to report the token of its own deactivation.
    FinishPendingDeactivation();
    _lastToken = std::move(token);
    if (value)
    {
        Activate(meta, gameMode);
        return true;
    }

    // Cleared before the routine starts, because `StartDeactivationRoutine` records ids only while
    // the game is inactive.
    _isActive = false;
    if (async)
        StartDeactivationRoutine(OnDeactivatedAsync());
    else
        OnDeactivated();
    return true;
}

void Game::Activate(Ref<GameMeta> meta, Ref<GameModeMeta> gameMode)
{
    // Both null checks precede the change of `_isActive`, so a failed one leaves the game
    // inactive.
    if (!meta)
        throw ArgumentNullException("meta");
    if (!gameMode)
        throw ArgumentNullException("gameMode");
    _isActive = true;
    OnActivated(*meta, *gameMode);
}

void Game::OnActivated(GameMeta& meta, GameModeMeta& gameMode)
{
    App& app = App::Required();
    RequireListed(app.GameMetas, meta, "meta");
    RequireListed(app.GameModes, gameMode, "gameMode");

    app.Timer().Paused.Subscribe(this, &Game::OnAppTimerPaused);
    _meta = meta;
    _gameMode = gameMode;
}

void Game::OnDeactivated()
{
    StopFollowingAppTimer();
    EndLevelImmediate();
    DestroyLevelImmediate();
}

Routine Game::OnDeactivatedAsync()
{
    StopFollowingAppTimer();
    // An empty function means no wait. Otherwise the level is not ended until the function returns
    // true.
    if (DeactivateGameFn())
        co_await Wait::Until(DeactivateGameFn());

    // A listener to the level's end may already start the next run, whose level is not this one's to destroy.
    const Ref<Engine::Level> level = _level;
    StartDeactivationRoutine(EndLevelAsync());
    if (_level == level)
        StartDeactivationRoutine(DestroyLevelAsync());
}

void Game::FinishPendingDeactivation()
{
    // A deactivation that has run its course has nothing left to finish.
    std::erase_if(_deactivationRoutines, [](RoutineId routine) { return !IsRoutineRunning(routine); });
    if (_deactivationRoutines.empty())
        return;
    // A routine left running could wake up later and end or destroy the level of the next run.
    for (const RoutineId routine : std::exchange(_deactivationRoutines, {}))
        StopRoutine(routine);

    // `LevelEnding` has been raised for a level that is ending, and must not come twice.
    if (_level && _level->IsEnding() && !_level->HasEnded())
    {
        _timer.SetIsPaused(true);
        EndAndSaveLevel();
    }
    else
        EndLevelImmediate();

    // Not left for the end of the frame, or the level's own Routines could still reach into the next run.
    const Ref<Engine::Level> level = _level;
    // This sets `_level` to null, so the copy above is what still leads to the object.
    DestroyLevelImmediate();
    DestroyImmediate(level.Get());
}

void Game::StartDeactivationRoutine(Routine routine)
{
    const RoutineId id = StartRoutine(std::move(routine));
    // Tested after the start, because a listener may have switched the game on again by then, and
    // a routine of the old run must not be listed under the new one.
    if (!_isActive)
        _deactivationRoutines.push_back(id);
}

void Game::StopFollowingAppTimer()
{
    // The app may be gone by now, so its absence is accepted here, while `OnActivated` requires
    // it.
    if (App* app = App::Instance())
        app->Timer().Paused.Unsubscribe(this, &Game::OnAppTimerPaused);
}

void Game::AdoptLevel(Engine::Level& level, std::shared_ptr<LevelState> state)
{
    _level = level;
    level.SetState(std::move(state));
    level.SetGame(this);
    level.LevelLoaded.Subscribe(this, &Game::OnLevelLoaded);
    // Comes last, so that the state, the game and the subscription are in place when `LevelLoaded`
    // is raised.
    level.LoadScene();
}

void Game::OnLevelLoaded(bool sceneLoaded)
{
    LevelLoaded.Raise(sceneLoaded);
}

void Game::BeginLevel()
{
    if (_level->HasBegun())
        return;
    _level->Begin();
    _timer.StartTimer();
}

void Game::OnGamePauseSet(bool pauseStatus)
{
    _timer.SetIsPaused(pauseStatus);
    if (_level)
        _level->Pause(pauseStatus);
    PanelRegistry::NotifyAll(&INotifyPaused::NotifyGamePaused, pauseStatus);
}

void Game::EndLevelImmediate()
{
    if (!_level || _level->HasEnded())
        return;
    _timer.SetIsPaused(true);
    LevelEnding.Raise();
    EndAndSaveLevel();
}

Routine Game::EndLevelAsync()
{
    if (!_level || _level->HasEnded() || _level->IsEnding())
        co_return;
    // Set before the event, so that a second call finds the level ending and does not raise
    // `LevelEnding` again.
    _level->SetIsEnding(true);
    LevelEnding.Raise();

    if (_levelEndDelay > 0)
        co_await Wait::RealSeconds(_levelEndDelay);
    // Listeners and the delay both give other code a chance to remove the level, so it is looked
    // at afresh.
    if (!_level || !_level->IsEnding())
        co_return;
    _timer.SetIsPaused(true);
    EndAndSaveLevel();
}

void Game::EndAndSaveLevel()
{
    _level->End();
    // Lets the listeners, `CopyToState` among them, fill the state before it is written.
    // `LevelEnded` follows only once the saving is done.
    SavingLevelState.Raise(CurrentState());
    SaveState();
    LevelEnded.Raise();
}

void Game::DestroyLevelImmediate()
{
    if (_level)
        DestroyLevel();
}

Routine Game::DestroyLevelAsync()
{
    if (!_level)
        co_return;
    // The end may come much later, after the delay in `EndLevelAsync`. A level that vanishes in
    // the meantime ends the wait too, and then nothing is left to destroy.
    co_await Wait::Until([this] { return !_level || _level->HasEnded(); });
    if (_level)
        DestroyLevel();
}

void Game::DestroyLevel()
{
    _level->LevelLoaded.Unsubscribe(this, &Game::OnLevelLoaded);
    LevelDestroying.Raise();
    // `_level` is already null when `LevelDestroyed` is raised, so a listener may adopt the next
    // level. The token is emptied in the same way and is reported once.
    Destroy(std::exchange(_level, nullptr).Get());
    LevelDestroyed.Raise(std::exchange(_lastToken, {}));
}

std::optional<std::string> Game::GetSceneName(int index) const
{
    const std::vector<std::string>& names = _gameMode->SceneNames;
    // With three names the indices 0 to 2 are good, and -1 or 3 gives an empty result.
    if (index < 0 || index >= std::ssize(names))
        return {};
    return names[static_cast<std::size_t>(index)];
}

void Game::SaveState()
{
    SaveState(CurrentState());
}

void Game::SaveState(LevelState& state)
{
    PrefsStorage& prefs = PrefsStorage::Required();
    prefs.SetValue(prefs.GetTypePrefixedKey(LevelStateKey, state), state);
}

LevelState& Game::CurrentState() const
{
    // There must be a level when this is called. A level without a state throws.
    LevelState* state = _level->State();
    if (state == nullptr)
        throw NullReferenceException("State");
    return *state;
}

void Game::SetScore(double& score, double value, std::string GameMeta::*name)
{
    // The value is stored in any case, but the event needs a real change and a meta to name the
    // score: 5 to 5 is silent, 5 to 7 raises it once.
    if (std::exchange(score, value) != value && _meta)
        ScoreChanged.Raise(*_meta.*name);
}

void Game::CopyFromState(const LevelState& state)
{
    SetScore1(state.Score1());
    SetScore2(state.Score2());
    SetScore3(state.Score3());
    SetScore4(state.Score4());
    _currency1 = state.Currency1();
    _currency2 = state.Currency2();
    _currency3 = state.Currency3();
    _currency4 = state.Currency4();
    // The reset comes first, or it would wipe out the saved time that is applied next.
    _timer.ResetTimer(false);
    _timer.OffsetTime(state.Time());
}

void Game::CopyToState(LevelState& state) const
{
    state.SetScore1(_score1);
    state.SetScore2(_score2);
    state.SetScore3(_score3);
    state.SetScore4(_score4);
    state.SetCurrency1(_currency1);
    state.SetCurrency2(_currency2);
    state.SetCurrency3(_currency3);
    state.SetCurrency4(_currency4);
    // `CopyFromState` feeds this value back as an offset, so a loaded level goes on from the saved
    // time.
    state.SetTime(_timer.GameTimeFloat());
}

} // namespace Modules
} // namespace Olvane::Engine
