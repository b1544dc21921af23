/*
 * Assembles the start-up scene object by object and wires the parts by reference. Tuning for the
 * audio, the difficulties and the campaign comes from data files, while names, version and
 * templates are set in code. `AddGame` runs before the camera and the event system are added,
 * because both are stored in the game it returns.
 */
#include "content/Scenes/StartupScene.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorGameModeMeta.h"
#include "Scripts/GUI/Camera/GUICamera.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Main.h"
#include "Scripts/Utility/DevTools.h"
#include "content/Field/Aliens.h"
#include "content/Field/Bosses/Bosses.h"
#include "content/Field/Props.h"
#include "content/Field/Sky.h"
#include "content/Game/Campaign.h"
#include "content/Game/Positions.h"
#include "content/Game/Weapons.h"
#include "content/Interface/Console.h"
#include "content/Interface/Interface.h"
#include "content/Scenes/LevelScene.h"
#include "framework/Components/SceneObjects/DontDestroy.h"
#include "framework/Components/SceneObjects/SceneObjectPool.h"
#include "framework/Modules/Bootstrap.h"
#include "framework/Modules/PrefsStorage.h"
#include "platform/Graphics/Camera.h"
#include "platform/UI/Controls/EventSystem.h"

namespace Ravelmor::Content
{

namespace
{

void AddApp(Scene& scene, Edition edition)
{
    auto& meta = Asset::Create<AppMeta>("AppMeta");
    meta.Id = "olvane.ravelmor";
    meta.Name = "Ravelmor";
    meta.VersionMajor = RAVELMOR_VERSION_MAJOR;
    meta.VersionMinor = RAVELMOR_VERSION_MINOR;
    meta.VersionBuild = RAVELMOR_VERSION_PATCH;
    // An edition other than `Production` counts as not production, so a newly added one starts out
    // that way.
    meta.IsProduction = edition == Edition::Production;

    auto& campaign = Asset::Create<RavelmorGameModeMeta>("Campaign");
    // Uses the constant declared beside `BuildLevelScene`, so that a renamed scene needs no change
    // here.
    campaign.SceneNames = {LevelSceneName};

    auto& app = scene.CreateObject("App").Add<App>();
    app.Meta = meta;
    app.GameMetas = {Asset::Create<GameMeta>("Ravelmor")};
    app.GameModes = {campaign};
    app.DebugConsoleTemplate = Template::Create("Console", BuildConsole);
    app.Owner().Add<Main>();
}

void AddAudio(Scene& scene)
{
    auto& audio = AddTuned<Audio>(scene.CreateObject("Audio"), DataFile::Load("Data/audio"));

    // Not the music: a paused clip counts as ended, and would start another.
    audio.PauseEffects = true;
    audio.PauseLoopEffects = true;
}

void AddPool(Scene& scene)
{
    auto& pool = scene.CreateObject("Pool").Add<SceneObjectPool>();
    pool.Owner().Add<DontDestroy>();
    // Templates are keyed by their own names. Bosses come second, so a boss named like an ordinary
    // alien would replace it in the map.
    for (const auto& templates : {OrdinaryAlienTemplates(), BossTemplates()})
        for (const Ref<Template>& alien : templates)
            pool.TemplateMap[alien->Name()] = alien;
}

/// The menu's sky hangs on its camera, so that it goes when a level takes over.
GUICamera& AddMenuCamera(Scene& scene)
{
    SceneObject& object = scene.CreateObject("MenuCamera");
    object.Add<DontDestroy>();
    object.Add<Camera>().MoveToRest();
    object.SetTag(Camera::MainTag);
    AddMenuSky(object);
    return object.Add<GUICamera>();
}

GameSettings& AddSettings(SceneObject& game)
{
    // One file feeds both levels: `GameSettings` goes to the component itself, and each element of
    // `Difficulties` becomes a child object named after its `Name`. An entry therefore needs both
    // `Name` and `Settings`.
    const DataNode data = DataFile::Load("Data/difficulties");
    auto& settings = AddTuned<GameSettings>(game.CreateChild("Settings"), data["GameSettings"]);
    for (const DataNode& entry : data["Difficulties"].Elements())
        AddTuned<DifficultySettings>(settings.Owner().CreateChild(entry["Name"].As<std::string>()), entry["Settings"]);
    return settings;
}

RavelmorGame& AddGame(Scene& scene)
{
    SceneObject& root = scene.CreateObject("Game");
    auto& game = root.Add<RavelmorGame>();
    game.GameSettings = AddSettings(root);
    game.GamePositions = AddPositions(root);
    // The positions have to be assigned first, because the campaign is built against them and the
    // reference is dereferenced here.
    AddCampaign(root, *game.GamePositions, DataFile::Load("Data/campaign"));
    root.CreateChild("Overrides").Add<Overrides>();
    root.CreateChild("Leaderboard").Add<Leaderboard>();
    root.CreateChild("Score").Add<Score>();

    // The tools are only described here, not added to this scene. `DontDestroy` lets them outlast
    // a scene change once they are created.
    game.DevToolsTemplate = Template::Create("DevTools", [](SceneObject& tools) {
        tools.Add<DontDestroy>();
        tools.Add<DevTools>();
    });
    return game;
}

} // namespace

void BuildStartupScene(Scene& scene, Edition edition)
{
    scene.CreateObject("Bootstrap").Add<Bootstrap>();
    scene.CreateObject("Preferences").Add<PrefsStorage>();
    AddApp(scene, edition);
    AddAudio(scene);
    AddPool(scene);

    RavelmorGame& game = AddGame(scene);
    game.GUICamera = AddMenuCamera(scene);
    game.CurrentEventSystem = scene.CreateObject("EventSystem").Add<EventSystem>();
    // The weapons are added first, under the game's object, because the interface is built from
    // what `AddWeapons` returns.
    AddInterface(scene, AddWeapons(game.Owner()));
}

} // namespace Ravelmor::Content
