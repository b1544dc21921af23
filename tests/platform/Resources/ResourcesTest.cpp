/*
 * Checks how assets are looked up by path, listed by folder and unloaded. The first test builds
 * its own resource folder and restarts the engine on it; the others use the resources that the
 * test host provides. Paths are relative to the resource folder and leave out the file extension.
 */
#include "platform/Resources/Resources.h"

#include "platform/Audio/AudioClip.h"
#include "platform/Graphics/Sprite.h"
#include "platform/Storage/FileSystem.h"
#include "platform/Storage/TextAsset.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Testing
{
namespace
{

using testing::ElementsAre;
using testing::Property;

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, TextsAreFoundSinglyOrUnderAFolderButNeverOutside)
{
    const TemporaryFolder folder;
    // The resource folder is one level down, so that "../secret.txt" exists outside it but still
    // within the temporary folder.
    host.resourcePath = folder.Path() / "Resources";
    create_directories(host.resourcePath / "Levels/More");
    // A file's content is its own name, which lets a test tell which file was read.
    // "LevelsOld.json" shares the prefix "Levels" without being in that folder, and the .png is
    // not a text.
    for (const char* name : {"Levels/b.json", "Levels/More/a.1.txt", "Levels/c.png", "LevelsOld.json", "../secret.txt"})
        FileSystem::WriteFile(host.resourcePath / name, name);
    RestartEngine();

    // Just the last extension is cut, so "a.1.txt" is named "a.1". It comes first because
    // "Levels/More" sorts before "Levels/b": capitals precede small letters.
    EXPECT_THAT(TextAsset::FindAllUnder("Levels"),
                ElementsAre(Property(&TextAsset::Name, "a.1"), &TextAsset::Find("Levels/b")));
    EXPECT_EQ(TextAsset::Find("Levels/b").Text(), "Levels/b.json");
    // The path of a text itself also counts as being under that path.
    EXPECT_EQ(TextAsset::FindAllUnder("Levels/b").size(), 1U);
    EXPECT_TRUE(TextAsset::FindAllUnder("..").empty());
    EXPECT_EQ(TextAsset::TryFind("../secret"), nullptr);
    EXPECT_THAT(FileSystem::ListFiles(host.resourcePath / "Levels", ".json"),
                ElementsAre(host.resourcePath / "Levels/b.json"));
}

TEST_F(ResourcesTest, EveryKindLoadsByPath)
{
    // Comparing addresses shows that the general lookup returns the very object that the typed one
    // finds, not a second copy.
    EXPECT_EQ(Resources::Load("Data/audio"), &TextAsset::Find("Data/audio"));
    EXPECT_EQ(Resources::Load("aliens/basic"), &Sprite::Find("aliens/basic"));
    EXPECT_EQ(Resources::Load("Sounds/Effects/title"), &AudioClip::Find("Sounds/Effects/title"));
    EXPECT_EQ(Resources::Load("nothing"), nullptr);
    EXPECT_THAT(Resources::LoadAll("planets"), testing::Contains(&Sprite::Find("planets/planet1")));
    EXPECT_THAT(Resources::LoadAll("Sounds"), testing::Contains(&AudioClip::Find("Sounds/Effects/title")));
}

TEST_F(ResourcesTest, UnloadingFreesATextButLeavesASpriteToThoseWhoShowIt)
{
    // These references do not keep an asset alive: the one to the text turns false once the text
    // is freed.
    const Ref<Asset> text = Resources::Load("Data/audio");
    const Ref<Asset> sprite = Resources::Load("aliens/basic");

    Resources::Unload(text.Get());
    Resources::Unload(sprite.Get());
    Step();

    EXPECT_FALSE(text);
    EXPECT_TRUE(sprite);
    // Unloading is not final, as the next lookup loads the text again.
    EXPECT_FALSE(TextAsset::Find("Data/audio").Text().empty());
}

} // namespace
} // namespace Olvane::Testing
