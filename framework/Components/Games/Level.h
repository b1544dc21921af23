#pragma once

#include "framework/BehaviourAware.h"
#include "framework/Components/Games/LevelState.h"
#include "framework/Components/Games/Mission.h"
#include "platform/Core/Owned.h"

#include <memory>

namespace Olvane::Engine
{

inline namespace Modules
{
class Game;
} // namespace Modules

/// Base of the component that runs one level. `Game` adds it to its own object, has it load its scene, and begins,
/// pauses, ends and destroys it.
class Level : public BehaviourAware
{
public:
    Event<bool> LevelLoaded;

    bool HasBegun() const { return _hasBegun; }
    bool HasEnded() const { return _hasEnded; }
    bool IsEnding() const { return _isEnding; }
    void SetIsEnding(bool ending) { _isEnding = ending; }

    LevelState* State() const { return _state.get(); }
    void SetState(std::shared_ptr<LevelState> state) { _state = std::move(state); }
    Modules::Game* Game() const { return _game.Get(); }
    void SetGame(Modules::Game* game);
    Engine::Mission* Mission() const { return _mission.Get(); }

    // Each of these is false when it does not apply to the level's state. An ended level can begin again.
    virtual bool Begin();
    virtual bool End();
    virtual bool Pause(bool pauseStatus);

    /// Loads the scene of the state's scene id in place of the others, and raises `LevelLoaded` when it is there.
    virtual void LoadScene();

    /// Throws while the last mission has not ended.
    template <std::derived_from<Engine::Mission> T>
    void BeginMission(std::string missionName)
    {
        RequireNoRunningMission();
        StartMission(std::make_unique<T>(std::move(missionName), *this, [this] { OnMissionEnded(); }));
    }

protected:
    Level() = default;

    void OnFrame() override;
    virtual void OnMissionEnded() {}

private:
    bool IsUnderWay() const { return _hasBegun && !_hasEnded; }
    void RequireNoRunningMission() const;
    void StartMission(std::unique_ptr<Engine::Mission> mission);
    void OnSceneLoaded(const std::string& name);

    bool _hasBegun = false;
    bool _hasEnded = false;
    bool _isEnding = false;
    std::shared_ptr<LevelState> _state;
    Ref<Modules::Game> _game;
    Owned<Engine::Mission> _mission;
    std::string _awaitedSceneName;
};

} // namespace Olvane::Engine
