/*
 * Takes a level through begin, pause and end, and passes pause and end on to its mission. The
 * mission is updated each frame only while the level is under way. `LoadScene` needs the state and
 * the game to be set first, and `LevelLoaded` follows once the awaited scene has arrived.
 */
#include "framework/Components/Games/Level.h"

#include "framework/Modules/Game.h"
#include "platform/Scene/SceneManager.h"

namespace Olvane::Engine
{

void Level::SetGame(Modules::Game* game)
{
    _game = game;
}

bool Level::Begin()
{
    if (_hasBegun)
        return false;
    _hasBegun = true;
    _hasEnded = false;
    _isEnding = false;
    return true;
}

bool Level::End()
{
    if (_hasEnded)
        return false;
    _hasBegun = false;
    _hasEnded = true;
    if (_mission)
        _mission->End(false);
    return true;
}

bool Level::Pause(bool pauseStatus)
{
    if (!IsUnderWay())
        return false;
    if (_mission)
        _mission->Pause(pauseStatus);
    return true;
}

void Level::LoadScene()
{
    const std::optional<std::string> name = _state ? _game->GetSceneName(_state->CurrentSceneId()) : std::nullopt;
    if (!name)
        throw NullReferenceException("currentSceneName");

    SceneManager& scenes = SceneManager::Current();
    // The name and the subscription come before the load, so a scene that is ready at once is not
    // missed.
    _awaitedSceneName = *name;
    scenes.SceneLoaded.Subscribe(this, &Level::OnSceneLoaded);
    scenes.Load(*name);
}

void Level::OnFrame()
{
    if (_mission && IsUnderWay())
        _mission->Update();
}

void Level::RequireNoRunningMission() const
{
    if (_mission && !_mission->HasEnded())
        throw Exception(Texts::Errors::MissionHasNotEnded);
}

void Level::StartMission(std::unique_ptr<Engine::Mission> mission)
{
    // Stored before it begins, so code run by `Begin` can already find it through `Mission()`.
    _mission.Reset(std::move(mission));
    _mission->Begin();
}

void Level::OnSceneLoaded(const std::string& name)
{
    if (name != _awaitedSceneName)
        return;
    SceneManager::Current().SceneLoaded.Unsubscribe(this, &Level::OnSceneLoaded);
    LevelLoaded.Raise(true);
}

} // namespace Olvane::Engine
