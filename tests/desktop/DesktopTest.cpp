/*
 * Runs the built or installed game as a separate process and judges it from outside, by its exit
 * code, its error output and the preferences file it writes. The engine in the test's own process
 * serves only the first test, which uses it to prepare a save and to learn screen positions, and
 * quits it before launching the game. Both processes meet in one temporary store folder, which
 * Launch passes on through the environment. The tests wait by polling, since they cannot step the
 * other process frame by frame.
 */
#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/PrefsKeys.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"
#include "framework/Serialization/PrefsCipher.h"
#include "platform/Storage/Preferences.h"
#include "tests/desktop/GameWindow.h"
#include "tests/driver/GameTest.h"

#include <fmt/core.h>

#include <fstream>

namespace Ravelmor
{

namespace
{

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The game in this process prepares the store and tells where things are; the game under test is another process.
class DesktopTest : public GameTest
{
protected:
    // Must match the place that the launched game derives from XDG_DATA_HOME, which Launch sets to
    // the store folder. Otherwise the test would look at a different file from the one the game
    // writes.
    DesktopTest() { host.persistentDataPath = storeFolder.Path() / "Olvane/Ravelmor"; }

    fs::path StoreFile() const { return host.persistentDataPath / "preferences.json"; }

    /// With a sound device that needs no card, so that there is nothing to complain about.
    GameProcess Launch(const fs::path& executable, std::vector<std::string> settings = {}) const
    {
        // These go to the end because the list becomes arguments of env, which expects its
        // options, such as --unset, ahead of the variable assignments.
        settings.insert(settings.end(), {"XDG_DATA_HOME=" + storeFolder.Path().string(), "ALSOFT_DRIVERS=null"});
        return {executable, settings};
    }

    /// What the file on the disk holds now, deciphered.
    std::string Stored(const std::string& key) const
    {
        // Opened anew for each call, since another process changes the file. A missing key is no
        // error, so a caller can poll before the game has written it.
        const std::optional<std::string> value = Preferences(StoreFile()).Get(key);
        return value ? Serialization::PrefsCipher().Decrypt(*value) : "";
    }

    /// Saves a game at the first stage that saves in its turn, and leaves one slow alien in each of its waves, since a
    /// test that cannot see the screen needs to know where to aim.
    static const Stage& SaveGameAtEasyStage(const SpawnArea& area)
    {
        const auto& stages = Stages().Stages;
        // The result is dereferenced directly, so the campaign must contain at least one stage
        // that saves.
        const Stage& stage = **std::ranges::find_if(stages, [](const Ref<Stage>& each) { return each->AutoSave; });
        Overrides& overrides = *CurrentGame().Overrides;
        // Each wave is reduced to a single alien from the given area. The expected score relies on
        // this, as it counts 10 points for each wave: three waves would make 30.
        for (const Ref<Wave>& wave : stage.Waves)
            *overrides.GetWaveOverrides(wave->Name(), true) = {{AlienTypeEnum::SittingDuck}, {area.Name()}, 1};
        // The game under test is another process, so the overrides have to be stored rather than
        // just set in memory.
        overrides.Save();
        GamePrefs::Write(PrefsKeys::SavedStageId, stage.Id());
        return stage;
    }

    fs::path Install() const
    {
        fs::path prefix = storeFolder.Path() / "installed";
        EXPECT_TRUE(RunShell(
            fmt::format("'{}' --install '{}' --prefix '{}'", RAVELMOR_CMAKE, RAVELMOR_BUILD_DIR, prefix.string())));
        return prefix;
    }

    const fs::path built = fs::path(RAVELMOR_BUILD_DIR) / "ravelmor";
};

TEST_F(DesktopTest, AMouseTakesItFromTheTitleThroughAStageAndClosingItLosesNothing)
{
    BootToMenu();
    RunFor(2);
    const GamePositions& positions = *CurrentGame().GamePositions;
    const Vector2 screen = Application::Current().ScreenSize();
    const Vector2 continueButton = FindWidget("Continue")->Position();
    const Vector2 spawnPoint = positions.SpawnPoints.front()->Owner().Position();
    // A fifth of the way from the spawn point to the planet: from (0, 0) toward (100, 50) this
    // would be (20, 10). The drag thus covers the stretch where a new alien starts its approach.
    const Vector2 towardPlanet = glm::mix(spawnPoint, Vector2(positions.PlanetPosition->Position()), 0.2F);
    const Stage& stage = SaveGameAtEasyStage(*positions.SpawnPoints.front());
    const std::string nextStage = std::to_string(stage.Id() + 1);
    const std::string fullScore = std::to_string(10 * stage.Waves.size());
    const std::string stageKey = GamePrefs::KeyOf(PrefsKeys::SavedStageId);
    const std::string scoreKey = GamePrefs::KeyOf(PrefsKeys::SavedScore);
    const std::string levelStateKey = "olvane.ravelmor.RavelmorLevelState.LevelState";
    // Everything needed later has been copied into plain values by now, because the stage and the
    // positions belong to the engine that ends here. Quitting first also keeps two running games
    // from sharing the store.
    QuitEngine();

    GameProcess game = Launch(built);
    const GameWindow window(game, screen);

    // The click skips the title, then continues the game, and then does nothing. The swipe does nothing until then.
    const auto hasWonTheStage = [&] {
        game.RequireRunning();
        window.Click(continueButton);
        window.Drag(spawnPoint, towardPlanet);
        return Stored(stageKey) == nextStage;
    };
    Await(hasWonTheStage, "the stage to be won");
    EXPECT_EQ(Stored(levelStateKey), "") << "Only quitting stores it, which is how the last flush shows.";
    window.Close();

    EXPECT_EQ(game.AwaitExitCode(), 0);
    EXPECT_THAT(game.Complaints(), testing::IsEmpty());
    EXPECT_EQ(Stored(scoreKey), fullScore);
    EXPECT_THAT(Stored(levelStateKey), HasSubstr("LevelsDone"));
}

TEST_F(DesktopTest, TheInstalledTreeRunsFromAnyFolder)
{
    GameProcess game = Launch(Install() / "bin/ravelmor");
    const GameWindow window(game, {720, 1280});
    // The game creates the store file itself, so its appearance shows from outside that the game
    // has got through its start.
    const auto hasStoredItsDefaults = [&] {
        game.RequireRunning();
        return exists(StoreFile());
    };
    Await(hasStoredItsDefaults, "the first frame");
    window.Close();

    EXPECT_EQ(game.AwaitExitCode(), 0);
    EXPECT_THAT(game.Complaints(), testing::IsEmpty());
}

TEST_F(DesktopTest, WithoutADisplayItFailsInOneLine)
{
    GameProcess game = Launch(built, {"--unset=DISPLAY", "--unset=XDG_RUNTIME_DIR", "SDL_VIDEODRIVER=x11"});
    EXPECT_EQ(game.AwaitExitCode(), 1);
    // ElementsAre with one matcher demands exactly one line, so any further output would fail the
    // test too.
    EXPECT_THAT(game.Complaints(), testing::ElementsAre(HasSubstr("no display")));
}

TEST_F(DesktopTest, WithABadResourceItFailsInOneLineThatNamesIt)
{
    struct Case
    {
        const char* resource;

        /// Null when it is missing.
        const char* content;
        // A second text that the same line must contain, such as the faulty field within a data
        // file.
        const char* alsoNamed = "";
    };
    const fs::path prefix = Install();
    const fs::path intact = prefix / "intact";
    for (const Case& bad : std::initializer_list<Case>{
             {"Resources", nullptr},
             {"Resources/icon.png", "junk"},
             {"Resources/Atlas/1x.index", "junk"},
             {"Resources/Atlas/1x.pixels", "junk"},
             {"Resources/Fonts/Play-Bold.ttf", "junk"},
             {"Resources/Sounds/Effects/title.ogg", nullptr},
             {"Resources/Sounds/Effects/title.ogg", "junk"},
             {"Resources/Data/aliens.json", nullptr},
             {"Resources/Data/campaign.json", "[{"},
             {"Resources/Data/difficulties.json", R"({"GameSettings": {"SpawnRate": "fast"}})", "SpawnRate"},
         })
    {
        SCOPED_TRACE(bad.resource);
        const fs::path file = prefix / "share/ravelmor" / bad.resource;
        // Moving the original aside serves both kinds of case: without new content the resource is
        // simply missing, otherwise junk takes its place. It works for the whole Resources folder
        // as well as for a single file.
        fs::rename(file, intact);
        if (bad.content != nullptr)
            std::ofstream(file) << bad.content;

        GameProcess game = Launch(prefix / "bin/ravelmor");
        EXPECT_EQ(game.AwaitExitCode(), 1);
        // The stem is the name without folder and extension, so for title.ogg the line has to
        // contain title.
        EXPECT_THAT(game.Complaints(),
                    testing::ElementsAre(testing::AllOf(HasSubstr(file.stem().string()), HasSubstr(bad.alsoNamed))));
        // Replaces the junk file, if there is one, so that the next case again starts with a
        // single bad resource. The game has already ended by then.
        fs::rename(intact, file);
    }
}

} // namespace

} // namespace Ravelmor
