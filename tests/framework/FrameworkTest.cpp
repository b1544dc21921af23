/*
 * Builds the sample application that the framework tests run in. Boot loads a start-up scene
 * holding the game, preferences, GUI, app and pool, and keeps pointers to them in the fixture;
 * SampleEntry then configures the app as the scene wakes up. StartRun goes on from there into a
 * level. The sample types note what happens in the Journal, whose entries the tests compare.
 */
#include "tests/framework/FrameworkTest.h"

#include "framework/Logging/LoggerFactoryExtensions.h"
#include "framework/Modules/Bootstrap.h"
#include "framework/Modules/GUI.h"
#include "platform/Scene/Template.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Controls/Button.h"
#include "platform/UI/Controls/EventSystem.h"
#include "platform/UI/Controls/TextField.h"
#include "platform/UI/LayoutRect.h"
#include "platform/UI/TextLabel.h"

namespace Olvane::Engine
{

namespace
{

class SampleEntry : public SceneComponent
{
public:
    // Derived from App::HookOrder so that the two keep their relative order if that constant
    // changes.
    int ExecutionOrder() const override { return App::HookOrder - 1; }

private:
    void OnAwaken() override
    {
        App& app = App::Required();
        app.AddDebugConsole();
        app.Menu().SetFirstActiveScreenType(Type::Of<HomePage>());
        app.AddingLoggers.Subscribe(&LoggerFactoryExtensions::AddDebugConsoleLog);
        // Preferences are optional here: without a storage instance the rest of the setup still
        // holds.
        if (PrefsStorage* prefs = PrefsStorage::Instance())
            prefs->Initialize(app.Meta->Id, std::make_shared<SampleSerializer>(), app.Meta->IsProduction);
    }
};

void BuildConsole(SceneObject& object)
{
    object.Add<LayoutRect>().Place(RectLayout::Stretched({10, 20}));
    auto& root = object.Add<DebugConsoleRoot>();
    root.LogText = object.CreateChild("Log").Add<TextLabel>();
    root.LogInput = object.CreateChild("Input").Add<TextField>();
    root.SendButton = object.CreateChild("Send").Add<Button>();
}

// Adds one child per type, in the order of the template arguments, and names it after its panel
// type. Each child is made inactive, so no panel is on show until something opens it.
template <class... Panels>
SceneObject& BuildPanels(SceneObject& gui)
{
    SceneObject& parent = gui.CreateChild("Panels");
    (parent.CreateChild(Type::Of<Panels>().ShortName()).template Add<Panels>().Owner().SetActive(false), ...);
    return parent;
}

} // namespace

void Journal::Follow(Event<Type>& event, const std::string& name)
{
    // The name is captured by value because the subscription outlives this call.
    event.Subscribe([name](Type type) { Note(name + ' ' + type.ShortName()); });
}

void Journal::Follow(Event<const std::vector<Type>&>& event, const std::string& name)
{
    event.Subscribe([name](const std::vector<Type>& types) {
        std::string entry = name;
        for (const Type type : types)
            entry += ' ' + type.ShortName();
        Note(entry);
    });
}

void SampleState::Serialize(Archive& archive)
{
    // The base fields go first, and Visits follows them in the archive.
    LevelState::Serialize(archive);
    archive.Field("Visits", Visits);
}

// Goes on only if the base class accepts the end. A repeated call therefore neither notes a second
// "End" nor asks for the menu again.
bool SampleLevel::End()
{
    if (!Level::End())
        return false;
    Journal::Note("End");
    App::Required().GoToMenu();
    return true;
}

bool SampleLevel::Pause(bool pauseStatus)
{
    // A pause that the base class refuses leaves no entry, so the Journal lists just the changes
    // that took effect.
    if (!Level::Pause(pauseStatus))
        return false;
    Journal::Note(pauseStatus ? "level paused" : "level resumed");
    return true;
}

// Falls back to the default when the text yields no value, so the caller gets no error from here.
AnyValue SampleSerializer::Deserialize(ValueType type, std::string_view text, const AnyValue& defaultValue)
{
    const AnyValue value = Json::Read(type, text);
    return value ? value : defaultValue;
}

// Registers the level scene before the start-up scene loads, since the game mode refers to it by
// name. The optional adjust callback runs after everything else has been built, so it can alter or
// add to the finished scene before the load completes.
void FrameworkTest::Boot(const std::function<void(Scene&)>& adjust)
{
    SceneManager::Current().Register("Field", [](Scene& scene) { scene.CreateObject("Ground"); });
    const auto build = [&](Scene& scene) {
        scene.CreateObject("Bootstrap").Add<Bootstrap>();
        game = scene.CreateObject("Game").Add<SampleGame>();
        // Begins the level as soon as it is loaded, so tests need not do it themselves.
        game->LevelLoaded.Subscribe([this] { game->BeginLevel(); });
        prefs = scene.CreateObject("Prefs").Add<PrefsStorage>();
        BuildGui(scene.CreateObject("GUI"));
        BuildApp(scene.CreateObject("App"));
        // Needs the app pointer that BuildApp has just set. The pool becomes a child of the App
        // object.
        pool = app->Owner().CreateChild("Pool").Add<SceneObjectPool>();
        scene.CreateObject("EventSystem").Add<EventSystem>();
        scene.CreateObject("Entry").Add<SampleEntry>();
        if (adjust)
            adjust(scene);
    };
    LoadScene(build, "StartUp");
}

// Simulates a new start of the program. The engine restart comes first, and Boot then registers
// the scene again and points the fixture's members at the new objects.
void FrameworkTest::Reboot(const std::function<void(Scene&)>& adjust)
{
    RestartEngine();
    Boot(adjust);
}

// Requests the run and lets one frame pass, after which tests can use game->Level().
void FrameworkTest::StartRun()
{
    RequestRun();
    Step();
}

void FrameworkTest::RequestRun()
{
    app->GoToGame(app->GameMetas[0], app->GameModes[0], true);
    // A state saved by an earlier run is continued; without one the level starts from a fresh
    // SampleState.
    const std::shared_ptr<SampleState> stored = game->LoadState<SampleState>();
    game->LoadLevel<SampleState, SampleLevel>([&] { return stored ? stored : std::make_shared<SampleState>(); });
}

// Requires a booted app with a debug console, which SampleEntry adds.
const std::string& FrameworkTest::ConsoleText() const
{
    return app->Console()->Root()->LogText->Text();
}

void FrameworkTest::BuildApp(SceneObject& object)
{
    app = object.Add<App>();
    app->Meta = Asset::Create<AppMeta>("Meta");
    app->Meta->Id = "sample";
    // Read while the scene is being built, so a test must set isProduction before it calls Boot.
    app->Meta->IsProduction = isProduction;
    app->DebugConsoleTemplate = Template::Create("Console", BuildConsole);

    auto& meta = Asset::Create<GameMeta>("Game");
    meta.Score1Name = "Points";
    meta.Score2Name = "Stars";
    app->GameMetas = {meta};
    auto& mode = Asset::Create<SampleMode>("Mode");
    // Must match the name under which Boot registers the level scene.
    mode.SceneNames = {"Field"};
    app->GameModes = {mode};
}

// Puts the canvas and the screen, modal and overlay managers on one object. Each manager gets a
// parent of its own, so the panels of one are not mixed with those of another.
void FrameworkTest::BuildGui(SceneObject& object)
{
    object.Add<Canvas>();
    object.Add<GUI>();
    screens = object.Add<Screens>();
    screens->ScreensParentGo = BuildPanels<HomePage, OptionsPage>(object);
    screens->TopScreensParentGo = BuildPanels<TopPage>(object);
    modals = object.Add<Modals>();
    modals->ModalsParentGo = BuildPanels<AskDialog, TellDialog>(object);
    overlays = object.Add<Overlays>();
    overlays->OverlaysParentGo = BuildPanels<StatusLayer>(object);
}

} // namespace Olvane::Engine
