/*
 * Checks how a pool stocks, hands out and takes back scene objects by template key. The fixture
 * registers one template, "rock", whose builder counts how often it runs, so a test can tell a
 * reused object from a new one. Get serves the oldest stocked object first and builds another when
 * none is left.
 */
#include "framework/Components/SceneObjects/SceneObjectPool.h"

#include "platform/Scene/Destroy.h"
#include "platform/Scene/Template.h"
#include "tests/framework/FrameworkTest.h"

namespace Olvane::Engine
{
namespace
{

class SceneObjectPoolTest : public Testing::EngineTest
{
protected:
    SceneObjectPoolTest()
    {
        pool.TemplateMap["rock"] = Template::Create("Rock", [this](SceneObject& root) {
            // An offset away from the origin, so that a test can see that the pool resets the
            // position.
            root.SetLocalPosition(Vector3(5, 5, 0));
            ++made;
        });
    }

    SceneObjectPool& pool = SceneObject::Create("Pool").Add<SceneObjectPool>();
    int made = 0;
};

TEST_F(SceneObjectPoolTest, UsesUpItsStockBeforeItMakesMore)
{
    pool.Initialize("rock", 2);
    // Initialize builds two rocks in advance. The first two Gets use them and leave the count at
    // 2; the third and fourth each build one more, giving 3 and 4.
    for (const int expected : {2, 2, 3, 4})
    {
        const SceneObject& rock = pool.Get("rock");
        EXPECT_EQ(made, expected);
        EXPECT_FALSE(rock.IsActive());
        EXPECT_EQ(rock.Parent(), &pool.Owner());
        EXPECT_EQ(rock.Position(), Vector3(0));
    }
}

TEST_F(SceneObjectPoolTest, HandsOutTheOldestThatStillExists)
{
    SceneObject& lost = SceneObject::Create("Lost");
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    for (SceneObject* object : {&lost, &first, &second})
        pool.Set("rock", object);
    // The destroyed object is at the front of the queue, so Get has to skip it to reach the next
    // one.
    DestroyImmediate(&lost);

    EXPECT_EQ(&pool.Get("rock"), &first);
    EXPECT_EQ(&pool.Get("rock"), &second);
}

TEST_F(SceneObjectPoolTest, ADeferredReturnHappensOnceWhenItIsNotified)
{
    SceneObject& rock = SceneObject::Create("Rock");
    // The last argument defers the return, so the rock stays active until Notify. Asking twice
    // must not stock it twice, or two Gets would hand out the same object.
    pool.Set("rock", rock, true);
    pool.Set("rock", rock, true);
    EXPECT_TRUE(rock.IsActive());

    pool.Notify(rock);
    pool.Notify(rock);
    EXPECT_FALSE(rock.IsActive());
    EXPECT_EQ(&pool.Get("rock"), &rock);
    EXPECT_NE(&pool.Get("rock"), &rock);
}

TEST_F(SceneObjectPoolTest, RefusesUnknownKeysAndUselessArguments)
{
    EXPECT_THAT([&] { pool.Initialize("rock", 0); }, FailsWith("count"));
    EXPECT_THAT([&] { pool.Initialize("tree", 1); }, FailsWith("templateKey not found."));
    EXPECT_THAT([&] { pool.Set("tree", pool.Owner()); }, FailsWith("templateKey not found."));
    EXPECT_THAT([&] { pool.Get("tree"); }, FailsWith("tree not found."));
    EXPECT_THAT([&] { pool.Set("rock", nullptr); }, RefusesArgument("obj"));

    // The key is now known but maps to a live scene object instead of a template, which gives a
    // different error from an unknown key.
    pool.TemplateMap["tree"] = pool;
    EXPECT_THAT([&] { pool.Get("tree"); }, FailsWith(Texts::Errors::TemplateNotAssigned));
}

} // namespace
} // namespace Olvane::Engine
