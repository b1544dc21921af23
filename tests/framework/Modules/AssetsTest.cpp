/*
 * Loads sprites and other objects under string keys, reads them back and unloads them. A key has
 * to be unloaded before it can take new content, and sprites and objects keep separate sets of
 * keys.
 */
#include "framework/Modules/Assets.h"

#include "platform/Graphics/Sprite.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Engine
{
namespace
{

class AssetsTest : public Testing::EngineTest
{
protected:
    Assets& assets = SceneObject::Create("Assets").Add<Assets>();
};

TEST_F(AssetsTest, AKeyKeepsItsFirstContentUntilItIsUnloaded)
{
    // A failed load leaves the key free for the next one.
    EXPECT_FALSE(assets.LoadObject("key", "Data/missing"));
    ASSERT_TRUE(assets.LoadObject("key", "Data/audio"));
    const Ref<Object> text = assets.GetObject("key");

    EXPECT_FALSE(assets.LoadObject("key", "aliens/basic"));
    // A key held by a single object refuses a group as well.
    EXPECT_FALSE(assets.LoadObjects("key", "aliens"));
    EXPECT_EQ(assets.GetObject("key")->Name(), "audio");
    // Keys are case-sensitive, and an unknown one gives null.
    EXPECT_EQ(assets.GetObjects("KEY"), nullptr);

    EXPECT_TRUE(assets.UnloadObjects("key"));
    EXPECT_FALSE(assets.UnloadObjects("key"));
    // The step lets the unloading take effect before the reference is tested.
    Step();
    EXPECT_FALSE(text);
    EXPECT_TRUE(assets.LoadObject("key", "Data/audio"));
}

TEST_F(AssetsTest, UnloadingOneKeyLeavesTheSameObjectUnderAnother)
{
    assets.LoadObject("first", "Data/audio");
    assets.LoadObject("second", "Data/audio");

    assets.UnloadObjects("first");
    Step();

    EXPECT_NE(assets.GetObject("second"), nullptr);
}

TEST_F(AssetsTest, SpritesAndObjectsHaveSeparateKeys)
{
    ASSERT_TRUE(assets.LoadSprite("key", "aliens/basic"));
    ASSERT_TRUE(assets.LoadObjects("key", "aliens"));
    EXPECT_GT(assets.GetObjects("key")->size(), 1U);
    EXPECT_EQ(assets.GetObject("key"), nullptr) << "several objects are not one";

    assets.UnloadObjects("key");
    EXPECT_EQ(assets.GetSprite("key"), &Sprite::Find("aliens/basic"));
    // The single sprite still holds the key, since unloading the objects did not touch it.
    EXPECT_FALSE(assets.LoadSprites("key", "aliens"));

    EXPECT_TRUE(assets.UnloadSprites("key"));
    ASSERT_TRUE(assets.LoadSprites("key", "aliens"));
    EXPECT_EQ(assets.GetSprites("key")->size(), Sprite::FindAllUnder("aliens").size());
}

TEST_F(AssetsTest, AnEmptyResultIsStoredForObjectsButNotForSprites)
{
    // An unknown folder counts as loaded and stores an empty list, whereas the sprite calls below
    // fail and store nothing.
    EXPECT_TRUE(assets.LoadObjects("key", "nowhere"));
    EXPECT_THAT(assets.GetObjects("key"), testing::Pointee(testing::IsEmpty()));

    EXPECT_FALSE(assets.LoadSprites("key", "Data"));
    EXPECT_FALSE(assets.LoadSprite("key", "Data/audio"));
    EXPECT_EQ(assets.GetSprites("key"), nullptr);
}

} // namespace
} // namespace Olvane::Engine
