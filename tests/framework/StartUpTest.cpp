/*
 * Boots the framework, plays through it and checks what outlives a change of scene or a restart.
 * The cases pass Boot a callback that alters the start-up scene before it runs, let some time
 * pass, and then compare the journal, the log or the modules with what is expected. Scenes named
 * in Bootstrap follow its intros or load beside them.
 */
#include "tests/framework/FrameworkTest.h"

#include "framework/Modules/Audio.h"
#include "framework/Modules/Bootstrap.h"
#include "platform/Core/Time.h"
#include "platform/Scene/Template.h"
#include "platform/UI/Controls/EventSystem.h"
#include "tests/support/InputDriver.h"

namespace Olvane::Engine
{
namespace
{

using StartUpTest = FrameworkTest;

// Relies on Bootstrap sitting on the first root object, so the scene must already have its roots
// when this is called.
Bootstrap& BootstrapIn(const Scene& scene)
{
    return scene.Roots().front()->Get<Bootstrap>();
}

/// The whole framework at work in one run of the program and the next, in a plain build and in an enciphering one.
class SessionTest : public FrameworkTest, public testing::WithParamInterface<bool>
{
};

TEST_P(SessionTest, RunsFromTheMenuThroughALevelAndKeepsItsProgressOverARestart)
{
    isProduction = GetParam();
    Boot([&](Scene& scene) {
        pool->TemplateMap["rock"] = Template::Create("Rock", [](SceneObject&) {});
        auto& audio = scene.CreateObject("Audio").Add<Audio>();
        // The clip lasts 0.5 seconds, so the RunFor(1) below outlasts it and ClipStopped puts
        // "music over" last in the journal.
        audio.MusicClipLibrary = {{{"theme", Asset::Create<AudioClip>("theme", 0.5)}}};
        audio.ClipGroups = {{"theme", "menu"}};
        Journal::Follow(audio.ClipStopped, "music over");
    });
    app->GoToMenu();
    // One rock is pooled in the menu; getting the same object back after StartRun shows that the
    // pool and its contents outlive the change of scene.
    pool->Initialize("rock", 1);
    const Ref<SceneObject> rock = pool->Owner().Children().front();
    EXPECT_TRUE(Audio::Required().PlayRandomClipFromGroup(Audio::AudioType::Music, "menu"));

    StartRun();
    overlays->SetOverlayActive<StatusLayer>(true);
    EXPECT_EQ(&pool->Get("rock"), rock.Get());
    app->Console()->AddCommand("win", [&](const auto&) {
        game->SetScore1(70);
        App::Log("Game", "won");
        return "done";
    });
    app->Console()->ToggleConsole();
    Testing::InputDriver::TypeText("win");
    Testing::InputDriver::PressKey(Key::Enter);
    RunFor(1);
    // The console shows the typed command, then what the command logged, then the text it
    // returned.
    EXPECT_EQ(ConsoleText(), "win\nwon\ndone\n");
    EXPECT_EQ(TakeLogged(LogType::Log, "Game: won"), 1);
    EXPECT_THAT(Journal::Take(), ElementsAre("HomePage on", "HomePage off", "StatusLayer on", "music over"));

    // Quitting in the middle of the level ends and saves it.
    Reboot();
    StartRun();
    // The score was set by the console command before the reboot, so 70 here comes from what was
    // saved.
    EXPECT_EQ(game->Score1(), 70);
    EXPECT_NEAR(game->Timer().GameTimeFloat(), 1 + 2 * FrameLength, 1e-4);
    EXPECT_THAT(logged, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(PlainAndEnciphered, SessionTest, testing::Bool());

TEST_F(StartUpTest, IntrosRunInRealTimeAndThenTheScenesLoadAroundTheModules)
{
    SceneManager::Current().Register("Extra", [](Scene&) {});
    Ref<SceneObject> decoration;
    Ref<Audio> nestedModule;
    Boot([&](Scene& scene) {
        Bootstrap& bootstrap = BootstrapIn(scene);
        // The two actions noted below are due at their own start times, 1 and 2 seconds, while the
        // finish expected at 4.00 equals the sum 1 + 0.5 + 2 + 0.5.
        bootstrap.IntroStartTimes = {1, 0.5, 2};
        bootstrap.LastIntroDuration = 0.5;
        bootstrap.SceneNames = {"Field", "Extra"};
        decoration = scene.CreateObject("Decoration");
        nestedModule = decoration->CreateChild("Audio").Add<Audio>();
    });
    // With scaled time stopped, intros that counted in it would not begin at all.
    Time::SetScale(0);
    const auto noteTime = [start = Time::RealTime()](int index) {
        Journal::Note(fmt::format("{} at {:.2f}", index, Time::RealTime() - start));
    };
    Bootstrap& bootstrap = Bootstrap::Required();
    // Index 1 gets no action here, so its start at 0.5 leaves no note.
    bootstrap.IntroActions()[0] = bootstrap.IntroActions()[2] = noteTime;
    bootstrap.LastIntroFinished.Subscribe([=] { noteTime(-1); });

    RunFor(4);
    EXPECT_THAT(Journal::Take(), ElementsAre("0 at 1.00", "2 at 2.00", "-1 at 4.00"));
    EXPECT_TRUE(app->IsSceneLoaded("StartUp"));

    // The intros end with StartUp still loaded; one more step swaps it for the named scenes.
    Step();
    EXPECT_FALSE(app->IsSceneLoaded("StartUp"));
    EXPECT_TRUE(app->IsSceneLoaded("Field") && app->IsSceneLoaded("Extra"));
    EXPECT_TRUE(game && prefs && screens && pool && EventSystem::Current() != nullptr);
    // Modules are kept, but an Audio nested below an ordinary object is unloaded along with that
    // object.
    EXPECT_FALSE(decoration || nestedModule);
}

TEST_F(StartUpTest, ScenesCanLoadAlongsideTheIntrosAndTheirModulesAreKeptToo)
{
    SceneManager::Current().Register("Sound", [](Scene& scene) { scene.CreateObject("Audio").Add<Audio>(); });
    Boot([](Scene& scene) {
        Bootstrap& bootstrap = BootstrapIn(scene);
        bootstrap.LastIntroDuration = 10;
        bootstrap.LoadScenesSimultaneously = true;
        bootstrap.SceneNames = {"Sound"};
    });
    // A single step, far short of the ten-second intro, is enough for the Sound scene to have
    // provided its Audio.
    Step();
    const Ref<Audio> audio = Audio::Instance();

    StartRun();
    EXPECT_TRUE(audio);
}

TEST_F(StartUpTest, ReportsTheFirstIndispensableModuleThatIsMissing)
{
    Boot([&](Scene&) { prefs->Owner().SetActive(false); });
    EXPECT_EQ(TakeLogged(LogType::Exception, "No PrefsStorage found."), 1);

    // With both switched off Game is the one named, so it is checked ahead of PrefsStorage. The
    // last case, a scene with nothing but Bootstrap, names App.
    Reboot([&](Scene&) {
        prefs->Owner().SetActive(false);
        game->Owner().SetActive(false);
    });
    EXPECT_EQ(TakeLogged(LogType::Exception, "No Game found."), 1);

    RestartEngine();
    LoadScene([](Scene& scene) { scene.CreateObject("Bootstrap").Add<Bootstrap>(); });
    EXPECT_EQ(TakeLogged(LogType::Exception, "No App found."), 1);
}

} // namespace
} // namespace Olvane::Engine
