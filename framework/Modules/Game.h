#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Components/App/Timer.h"
#include "framework/Components/Games/GameMeta.h"
#include "framework/Components/Games/GameModeMeta.h"
#include "framework/Components/Games/Level.h"
#include "framework/Modules/PrefsStorage.h"
#include "platform/Core/Owned.h"

#include <functional>
#include <memory>
#include <optional>

namespace Olvane::Engine
{

class Cheats;
class Tutorial;

inline namespace Modules
{

/// Base of the module that runs a game. While `App` has it active it loads a level, begins it and pauses it with the
/// application; when it is deactivated it ends the level, saves its state and destroys it.
class Game : public BehaviourAwareSingleton<Game>
{
public:
    static constexpr const char* LevelStateKey = "LevelState";

    // In the order in which a level goes through them.
    Event<bool> LevelLoaded;
    Event<> LevelEnding;
    Event<LevelState&> SavingLevelState;
    Event<> LevelEnded;
    Event<> LevelDestroying;

    /// Raised with the token of the deactivation.
    Event<const std::optional<std::string>&> LevelDestroyed;

    /// Raised with the name that `Meta` gives the score.
    Event<const std::string&> ScoreChanged;

    ~Game() override;

    /// A deactivation in the background waits until this answers true, as the default one always does.
    static std::function<bool()>& DeactivateGameFn();

    bool IsActive() const { return _isActive; }

    /// Paused outside a running level.
    Engine::Timer& Timer() { return _timer; }
    const Engine::Timer& Timer() const { return _timer; }
    GameMeta* Meta() const { return _meta.Get(); }
    GameModeMeta* GameMode() const { return _gameMode.Get(); }
    Engine::Level* Level() const { return _level.Get(); }
    Engine::Tutorial* Tutorial() const { return _tutorial.Get(); }
    Engine::Cheats* Cheats() const { return _cheats.get(); }

    /// Seconds of real time between `LevelEnding` and the end, for a deactivation in the background.
    float LevelEndDelay() const { return _levelEndDelay; }
    void SetLevelEndDelay(float seconds) { _levelEndDelay = seconds; }

    double Score1() const { return _score1; }
    void SetScore1(double value) { SetScore(_score1, value, &GameMeta::Score1Name); }
    double Score2() const { return _score2; }
    void SetScore2(double value) { SetScore(_score2, value, &GameMeta::Score2Name); }
    double Score3() const { return _score3; }
    void SetScore3(double value) { SetScore(_score3, value, &GameMeta::Score3Name); }
    double Score4() const { return _score4; }
    void SetScore4(double value) { SetScore(_score4, value, &GameMeta::Score4Name); }

    double Currency1() const { return _currency1; }
    void SetCurrency1(double value) { _currency1 = value; }
    double Currency2() const { return _currency2; }
    void SetCurrency2(double value) { _currency2 = value; }
    double Currency3() const { return _currency3; }
    void SetCurrency3(double value) { _currency3 = value; }
    double Currency4() const { return _currency4; }
    void SetCurrency4(double value) { _currency4 = value; }

    /// False when it already is in that state. Activation needs a meta and a mode that `App` lists. With `async`, a
    /// deactivation ends and destroys the level over the next frames.
    bool SetActive(bool value, Ref<GameMeta> meta = {}, Ref<GameModeMeta> gameMode = {}, bool async = false,
                   std::optional<std::string> token = {});

    /// Does at once what is left of a deactivation that is still under way in the background, so that it cannot end the
    /// next run's level.
    void FinishPendingDeactivation();

    /// Takes over the scores, currencies and time of a state, adds a `TLevel` and has it load its scene. The state is
    /// the function's when one is given, and otherwise the stored one.
    template <std::derived_from<LevelState> TLevelState, std::derived_from<Engine::Level> TLevel>
    void LoadLevel(const std::function<std::shared_ptr<TLevelState>()>& defaultLevelStateFn = {},
                   const std::function<void(TLevelState&)>& onLevelStateLoaded = {})
    {
        const std::shared_ptr<TLevelState> state =
            defaultLevelStateFn ? defaultLevelStateFn() : LoadState<TLevelState>();
        if (!state)
            throw ArgumentNullException("levelState");
        CopyFromState(*state);
        if (onLevelStateLoaded)
            onLevelStateLoaded(*state);
        AdoptLevel(Owner().Add<TLevel>(), state);
    }

    /// Begins the current level and starts the timer, unless it has begun already.
    void BeginLevel();
    virtual void EndLevelImmediate();
    virtual void DestroyLevelImmediate();
    Routine EndLevelAsync();
    Routine DestroyLevelAsync();

    /// Nothing when the mode has no such scene id.
    std::optional<std::string> GetSceneName(int index) const;

    /// Pauses or resumes the timer and the level, and tells the UI.
    virtual void OnGamePauseSet(bool pauseStatus);

    // Neither flushes the store.
    virtual void SaveState();
    virtual void SaveState(LevelState& state);

    /// The stored state, or null when there is none that can be read.
    template <std::derived_from<LevelState> T>
    std::shared_ptr<T> LoadState() const
    {
        const PrefsStorage& prefs = PrefsStorage::Required();
        const AnyValue stored = prefs.GetValue(ValueType::Of<T>(), prefs.GetTypePrefixedKey<T>(LevelStateKey));
        return stored ? std::make_shared<T>(std::move(stored.As<T>())) : nullptr;
    }

    /// Replaces the tutorial by a new `T`. The one replaced stays readable until the frame ends.
    template <std::derived_from<Engine::Tutorial> T>
    void CreateTutorial()
    {
        _tutorial.Reset(std::make_unique<T>(*this));
    }

protected:
    Game();

    void OnAwaken() override;
    void OnFrame() override;
    void OnFixedStep() override;

    virtual void OnActivated(GameMeta& meta, GameModeMeta& gameMode);
    virtual Routine OnDeactivatedAsync();
    virtual void OnDeactivated();
    virtual void OnLevelLoaded(bool sceneLoaded);

private:
    void Initialize();
    void Activate(Ref<GameMeta> meta, Ref<GameModeMeta> gameMode);
    void OnAppTimerPaused(bool pauseStatus) { OnGamePauseSet(pauseStatus); }
    void StopFollowingAppTimer();
    void StartDeactivationRoutine(Routine routine);

    LevelState& CurrentState() const;
    void SetScore(double& score, double value, std::string GameMeta::*name);
    void CopyFromState(const LevelState& state);
    void CopyToState(LevelState& state) const;

    void AdoptLevel(Engine::Level& level, std::shared_ptr<LevelState> state);
    void EndAndSaveLevel();
    void DestroyLevel();

    bool _isActive = false;
    Engine::Timer _timer;
    Ref<GameMeta> _meta;
    Ref<GameModeMeta> _gameMode;
    Ref<Engine::Level> _level;
    Owned<Engine::Tutorial> _tutorial;
    std::unique_ptr<Engine::Cheats> _cheats;
    float _levelEndDelay = 0;

    double _score1 = 0;
    double _score2 = 0;
    double _score3 = 0;
    double _score4 = 0;
    double _currency1 = 0;
    double _currency2 = 0;
    double _currency3 = 0;
    double _currency4 = 0;

    std::optional<std::string> _lastToken;
    std::vector<RoutineId> _deactivationRoutines;
};

} // namespace Modules
} // namespace Olvane::Engine
