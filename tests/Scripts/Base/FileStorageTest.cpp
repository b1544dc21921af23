/*
 * Checks how level storage keeps its files and its loaded levels, in a store folder that comes
 * from the engine fixture. Saving writes a file, and a saved level is only found after Initialize
 * has read the folder, so the tests initialise again where they need one. Updating changes the
 * loaded levels directly. Logged exceptions are counted as part of the expected result.
 */
#include "Scripts/Base/FileStorage.h"
#include "Scripts/Base/RavelmorGame.h"
#include "platform/Storage/FileSystem.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

namespace
{

class FileStorageTest : public Olvane::Testing::EngineTest
{
protected:
    static constexpr const char* Code = "0f8fad5b-d9cb-469f-a165-70867728950e";

    FileStorageTest() { storage.Initialize(nullptr); }

    static LevelData LevelNamed(std::string name, std::string code = Code)
    {
        return {LevelMetadata{.Name = std::move(name), .Description = {}, .Code = std::move(code)}};
    }

    FileStorage::OpResult Delete(std::optional<std::string> name, std::optional<std::string> code, bool keepFile)
    {
        // Starts as RemoteFail, an outcome that no test here expects, so a callback that was not
        // called by the end of Resume shows up as a failure.
        auto result = FileStorage::OpResult::RemoteFail;
        storage.LoginAndDeleteAsync(name, code, false, keepFile, [&](auto outcome) { result = outcome; }).Resume();
        return result;
    }

    const std::filesystem::path folder = storeFolder.Path() / "Resources/Levels";
    FileStorage storage;
};

TEST_F(FileStorageTest, ASavedLevelIsReadAtTheNextStartAndABrokenOneIsSkipped)
{
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Failed"));
    ASSERT_TRUE(storage.Save(LevelNamed("Ünï"), "first"));
    // The file opens with the UTF-8 byte order mark, and the line break after the brace shows JSON
    // written over several lines.
    EXPECT_THAT(FileSystem::ReadFile(folder / "first.json"), testing::StartsWith("\xEF\xBB\xBF{\n"));
    EXPECT_EQ(storage.FindLevelData("first"), nullptr);
    FileSystem::WriteFile(folder / "broken.json", "{");

    storage.Initialize(nullptr);
    EXPECT_EQ(TakeLogged(LogType::Exception), 1);
    // Of the two files only the readable one counts.
    EXPECT_EQ(TakeLogged(LogType::Log, "Found 1 total level files"), 1);
    EXPECT_EQ(storage.FindLevelData("first")->Meta->Name, "Ünï");
}

TEST_F(FileStorageTest, ABuiltInLevelHidesALocalOneOfTheSameName)
{
    storage.Save(LevelNamed("local"), "first");
    host.resourcePath = storeFolder.Path() / "BuiltIn";
    std::filesystem::create_directories(host.resourcePath / "Levels");
    FileSystem::WriteFile(host.resourcePath / "Levels/first.json", R"({"Meta":{"Name":"built in"}})");
    RestartEngine();

    storage.Initialize(nullptr);
    EXPECT_EQ(storage.FindLevelData("first")->Meta->Name, "built in");
}

TEST_F(FileStorageTest, ANameMayNotLeaveTheFolder)
{
    const std::filesystem::path outside = storeFolder.Path() / "Resources/victim.json";
    FileSystem::WriteFile(outside, "untouched");
    // One name climbs out with dots; the other is absolute, which would replace the folder when
    // joined to it as a path.
    for (const std::string& name : {std::string("../victim"), (outside.parent_path() / "victim").string()})
    {
        EXPECT_FALSE(storage.Save(LevelNamed("evil"), name));
        EXPECT_FALSE(storage.DeleteFile(name));
    }
    // Two names, each tried for saving and for deleting, make four.
    EXPECT_EQ(TakeLogged(LogType::Exception, "victim"), 4);
    EXPECT_EQ(FileSystem::ReadFile(outside), "untouched");
}

TEST_F(FileStorageTest, ACodeMatchesInEverySpellingAndDecidesWhatAnUpdateReplaces)
{
    EXPECT_THROW(storage.UpdateLevelData(LevelNamed("old")), ArgumentNullException);
    storage.UpdateLevelData(LevelNamed("old"), "first");
    // The same code in capitals and braces, so this replaces the level under "first" and its own
    // file name goes unused.
    storage.UpdateLevelData(LevelNamed("new", "{0F8FAD5B-D9CB-469F-A165-70867728950E}"), "ignored");
    // This is no valid code, so the file name decides and a second entry is made.
    storage.UpdateLevelData(LevelNamed("uncoded", "nonsense"), "second");

    EXPECT_THAT(storage.GetLevelFileNames(), testing::ElementsAre("first", "second"));
    EXPECT_EQ(storage.FindLevelDataByCode("0f8fad5bd9cb469fa16570867728950e")->Meta->Name, "new");
    EXPECT_EQ(storage.FindLevelDataByCode("nonsense"), nullptr);
    EXPECT_EQ(storage.FindLevelDatas([](const LevelData& level) { return level.Meta->Name == "new"; }).size(), 1U);
}

TEST_F(FileStorageTest, DeletingForgetsTheLevelAndKeepsItsFileOnlyWhenAsked)
{
    storage.Save(LevelNamed("by code"), "first");
    storage.Save(LevelNamed("by name", ""), "second");
    storage.Initialize(nullptr);

    EXPECT_EQ(Delete({}, Code, /*keepFile=*/false), FileStorage::OpResult::Ok);
    EXPECT_EQ(Delete("second", {}, /*keepFile=*/true), FileStorage::OpResult::Ok);
    // Its file is still there, but the level was forgotten one step earlier, and that is enough to
    // fail.
    EXPECT_EQ(Delete("second", {}, /*keepFile=*/false), FileStorage::OpResult::LocalFail);
    EXPECT_THROW(Delete({}, {}, false), ArgumentNullException);
    EXPECT_THAT(storage.GetLocalFilePaths(), testing::ElementsAre(folder / "second.json"));
}

} // namespace

} // namespace Ravelmor
