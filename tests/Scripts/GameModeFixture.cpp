/*
 * Assembles by hand a small scene in which the game mode can run, with a preference store that
 * tests read and write as text. Boot restarts the engine, lets BuildScene fill the new scene, then
 * steps it. BuildScene puts the service modules on one object and the game with its settings,
 * stages and collections on another, then lets the test add its own parts. Stored and Store
 * address the same entries as the game by putting the store's prefix before the name.
 */
#include "tests/Scripts/GameModeFixture.h"

#include "Scripts/Base/JsonPrefsSerializer.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/StagesCollection.h"
#include "Scripts/Game/WavesCollection.h"
#include "Scripts/HookOrder.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Overlays.h"
#include "platform/Storage/Preferences.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor
{

namespace
{

// The leading "test" has to match the name given to Initialize below, or tests would look at other
// keys than the game. A name of "Weapons" becomes "test.RavelmorGame.Weapons".
std::string StoreKeyOf(std::string_view name)
{
    return "test.RavelmorGame." + std::string(name);
}

class StoreOpener final : public SceneComponent
{
public:
    int ExecutionOrder() const override { return HookOrder::Main; }

private:
    void OnAwaken() override
    {
        // With crypto off and JSON as the format, a stored list can be compared as plain text,
        // such as "[3,4,2]".
        PrefsStorage::Instance()->Initialize("test", std::make_shared<JsonPrefsSerializer>(), /*useCrypto=*/false);
    }
};

void AddModules(SceneObject& root)
{
    root.Add<StoreOpener>();
    root.Add<PrefsStorage>();
    root.Add<App>().Meta = Asset::Create<AppMeta>("Meta");
    root.Add<Screens>().ScreensParentGo = root.CreateChild("Screens");
    root.Add<Modals>().ModalsParentGo = root.CreateChild("Modals");
    root.Add<Overlays>().OverlaysParentGo = root.CreateChild("Overlays");

    auto& audio = root.Add<Audio>();
    audio.EffectClipLibrary.emplace();
    audio.LoopEffectClipLibrary.emplace();
}

GamePositions& AddPositions(SceneObject& root)
{
    root.Add<Canvas>();
    for (const auto& [name, x] : {std::pair("left", -100.0F), std::pair("right", 100.0F)})
    {
        SceneObject& point = root.CreateChild(name);
        point.Add<LayoutRect>().Place({.position = {x, 0}});
        point.Add<PointSpawnArea>();
    }
    return root.Add<GamePositions>();
}

GameSettings& AddSettings(SceneObject& root)
{
    for (const char* name : {"Easy", "Medium", "Hard"})
        root.CreateChild(name).Add<DifficultySettings>();
    return root.Add<GameSettings>();
}

void AddStages(SceneObject& root)
{
    root.Add<StagesCollection>();
    for (const char* name : {"first", "second", "third"})
        root.CreateChild(name).Add<Stage>().Owner().SetActive(false);
}

} // namespace

void GameModeFixture::Boot()
{
    // A second call replaces the whole scene, so references into the old one must be taken anew,
    // as BuildScene does for game.
    RestartEngine();
    LoadScene([this](Scene& scene) { BuildScene(scene); });
    Step();
}

std::optional<std::string> GameModeFixture::Stored(std::string_view name)
{
    return Preferences::Current().Get(StoreKeyOf(name));
}

void GameModeFixture::Store(std::string_view name, std::string text)
{
    Preferences::Current().Set(StoreKeyOf(name), std::move(text));
}

void GameModeFixture::BuildScene(Scene& scene)
{
    AddModules(scene.CreateObject("Modules"));

    SceneObject& root = scene.CreateObject("Game");
    game = root.Add<RavelmorGame>();
    game->GamePositions = AddPositions(scene.CreateObject("Positions"));
    game->GameSettings = AddSettings(root.CreateChild("Settings"));
    AddStages(root.CreateChild("Stages"));
    root.Add<WavesCollection>();
    root.Add<Leaderboard>();
    root.Add<Score>();
    root.Add<Overrides>();
    // Comes last so that a test can look up the overlays and hang objects below the game. It must
    // be set before Boot to take effect.
    if (customize)
        customize();
}

} // namespace Ravelmor
