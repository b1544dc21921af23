/*
 * Checks that stored preferences survive shutdown, damaged files, failed saves and a killed
 * process. Changes stay in memory until Flush, so tests look at the disk by building a second
 * Preferences on the same path. The last part forks a process that keeps flushing and kills it at
 * a random moment.
 */
#include "platform/Storage/Preferences.h"

#include "platform/Core/Numbers.h"
#include "platform/Core/Random.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Storage/FileSystem.h"
#include "tests/support/EngineTest.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Olvane::Testing
{
namespace
{

class PreferencesTest : public EngineTest
{
protected:
    const std::filesystem::path file = storeFolder.Path() / "own.json";
};

TEST_F(PreferencesTest, QuittingFlushesWhatTheLastHooksWrote)
{
    class Scribe final : public SceneComponent
    {
        // This runs during shutdown, so the final flush has to come after the destroy hooks or the
        // value would be lost.
        void OnDestroyed() override { Preferences::Current().Set("last", "wörds\n"); }
    };
    SceneObject::Create("Scribe").Add<Scribe>();
    Preferences::Current().Set("gone", "1");
    Preferences::Current().Flush();
    // The key is already on disk and its removal is not flushed here, so quitting has to write
    // deletions too.
    Preferences::Current().Delete("gone");

    RestartEngine();

    EXPECT_EQ(Preferences::Current().Get("last"), "wörds\n");
    EXPECT_EQ(Preferences::Current().Get("gone"), std::nullopt);
}

TEST_F(PreferencesTest, AFlushWithoutChangesWritesNothing)
{
    Preferences store(file);
    store.Set("a", "1");
    store.Flush();
    // With the file gone, a needless write would show by bringing it back. Setting an equal value
    // and deleting an absent key both count as no change.
    remove(file);

    store.Set("a", "1");
    store.Delete("never set");
    store.Flush();

    EXPECT_FALSE(exists(file));
}

TEST_F(PreferencesTest, EveryDamagedFileIsLoggedAndKept)
{
    // The number grows with each damaged file, so an earlier rescue is not overwritten. The last
    // two texts are valid JSON but not objects.
    int rescued = 0;
    for (const char* damaged : {"", R"({"a": "1", "b)", "\xFF\xFE garbage", R"(["a"])", "null"})
    {
        FileSystem::WriteFile(file, damaged);
        Preferences store(file);
        EXPECT_EQ(TakeLogged(LogType::Error, "could not be read"), 1) << damaged;

        store.Set("new", "value");
        store.Flush();

        EXPECT_EQ(FileSystem::ReadFile(file.string() + ".damaged-" + std::to_string(++rescued)), damaged);
        EXPECT_EQ(Preferences(file).Get("new"), "value");
    }
}

TEST_F(PreferencesTest, AValueThatIsNoTextCostsOnlyItself)
{
    FileSystem::WriteFile(file, R"({"a": "1", "b": 2, "c": "3"})");

    // The file as a whole is readable, so the number under "b" is reported and skipped while its
    // neighbours load.
    const Preferences store(file);

    EXPECT_EQ(TakeLogged(LogType::Error, "b: expected a text"), 1);
    EXPECT_EQ(store.Get("a"), "1");
    EXPECT_EQ(store.Get("b"), std::nullopt);
    EXPECT_EQ(store.Get("c"), "3");
}

TEST_F(PreferencesTest, AFailedFlushKeepsTheOldBytesAndTheNextTriesAgain)
{
    FileSystem::WriteFile(file, R"({"a": "old"})");
    // A directory at the path of the temporary file makes the save fail before the real file is
    // touched.
    const std::filesystem::path obstacle = file.string() + ".tmp";
    create_directory(obstacle);
    Preferences store(file);
    store.Set("a", "new");

    store.Flush();
    EXPECT_EQ(TakeLogged(LogType::Error, "could not be saved"), 1);
    EXPECT_EQ(Preferences(file).Get("a"), "old");

    remove(obstacle);
    // Nothing was set in between, so the failed flush must have left the change pending.
    store.Flush();
    EXPECT_EQ(Preferences(file).Get("a"), "new");
}

/// Stores one long text under two keys, so that a mixture of two flushes would show.
void FlushVersion(Preferences& store, int version)
{
    // The number ends at the first dot, which is where the test cuts it off again.
    const std::string text = std::to_string(version) + std::string(20000, '.');
    store.Set("first", text);
    store.Set("last", text);
    store.Flush();
}

/// Starts a process that flushes version after version, and returns once the first of them is on disk.
pid_t StartFlushingProcess(const std::filesystem::path& file, int firstVersion)
{
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0)
    {
        Preferences store(file);
        FlushVersion(store, firstVersion);
        // Closing the last write end is the signal: the parent's read then returns 0. No byte is
        // ever sent.
        close(ends[1]);
        for (int version = firstVersion + 1; version < firstVersion + 10000; ++version)
            FlushVersion(store, version);
        // Leaves without the exit handlers and buffers inherited from the parent, and keeps the
        // child from going on with the tests.
        _exit(0);
    }
    // The parent has to close its own copy before reading, or the read would never see the end and
    // would block.
    close(ends[1]);
    char nothing = 0;
    EXPECT_EQ(read(ends[0], &nothing, 1), 0);
    close(ends[0]);
    return child;
}

TEST_F(PreferencesTest, AProcessKilledWhileFlushingLeavesAWholeStore)
{
    RandomGenerator random(std::random_device{}());
    for (int round = 0; round < 40; ++round)
    {
        // Rounds do not overlap: round 3 uses 30000 to 39999, so a leftover from an earlier round
        // is recognisably too small.
        const int firstVersion = round * 10000;
        const pid_t child = StartFlushingProcess(file, firstVersion);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 10000)));
        kill(child, SIGKILL);
        // Waits until the process is really gone, so that it neither writes during the check nor
        // remains as a zombie.
        waitpid(child, nullptr, 0);

        const Preferences survivor(file);
        const std::string first = survivor.Get("first").value_or("");
        // The first version was on disk before the kill, so an older or missing value means that a
        // finished flush was lost.
        ASSERT_GE(ParseInt(first.substr(0, first.find('.'))), firstVersion);
        ASSERT_TRUE(survivor.Get("last") == first);
    }
}

TEST(FileSystemTest, OnlyPathsThatStayInsideAreAccepted)
{
    using namespace std::string_literals;
    for (const char* inside : {"a", "a/b", "a..b", ""})
        EXPECT_TRUE(FileSystem::StaysInside(inside)) << inside;
    // The literals are std::string because a plain C string would end at the embedded zero,
    // leaving just "a", which is accepted.
    for (const std::string& outside : {".."s, "../a"s, "a/../../b"s, "/a"s, "a\0b"s})
        EXPECT_FALSE(FileSystem::StaysInside(outside)) << outside;
}

} // namespace
} // namespace Olvane::Testing
