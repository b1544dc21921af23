/*
 * Checks what scene loads remove and keep, what searches return, and how a new parent affects an
 * object's transform and activity. Loads are requested first and carried out by the next Step, so
 * expectations about them come after it. Objects are held through Ref where a test has to find out
 * whether they survived.
 */
#include "platform/Scene/ComponentRegistry.h"
#include "platform/Scene/Destroy.h"
#include "tests/platform/Scene/Probe.h"

namespace Olvane::Testing
{
namespace
{

using SceneTest = ProbeTest;

TEST_F(SceneTest, AReplacingLoadSparesOnlyWhatIsKept)
{
    Ref<SceneObject> keptRoot;
    Ref<SceneObject> childOfKept;
    Ref<SceneObject> keptChild;
    Ref<SceneObject> detachedChild;
    // The marked objects cover three positions: a root, a child that stays under an unmarked
    // parent, and a child that is detached before the load. The child of the kept root is not
    // marked itself.
    LoadScene([&](Scene& scene) {
        keptRoot = scene.CreateObject("kept");
        keptRoot->KeepAcrossLoads();
        childOfKept = keptRoot->CreateChild("child of kept");
        SceneObject& old = AddProbe(scene.CreateObject("old")).Owner();
        keptChild = old.CreateChild("kept child");
        keptChild->KeepAcrossLoads();
        detachedChild = old.CreateChild("detached child");
        detachedChild->KeepAcrossLoads();
    });
    // The mark was set while this was still a child. It takes effect because the object is a root
    // when the load happens, whereas "kept child" goes down with its parent.
    detachedChild->SetParent(nullptr);
    SceneManager& scenes = SceneManager::Current();
    scenes.SceneUnloaded.Subscribe([&](const std::string& name) { trace += " -" + name; });
    scenes.SceneLoaded.Subscribe([&](const std::string& name) { trace += " +" + name; });
    scenes.Register("Second", [&](Scene& scene) { AddProbe(scene.CreateObject("new")); });
    scenes.Register("Third", [](Scene& scene) { scene.CreateObject("added"); });
    TakeTrace();

    // Both requests wait, so the trace is still empty after them. The second is additive and must
    // not unload what the first brings in.
    scenes.Load("Second");
    scenes.Load("Third", LoadMode::Additive);
    EXPECT_EQ(trace, "");
    Step();

    // The old scene is gone before the new one awakens, and both loaded events come before the
    // first start hook.
    EXPECT_EQ(trace, "old.disable old.destroy -Test new.awaken new.enable +Second +Third new.start new.frame new.late");
    EXPECT_TRUE(keptRoot && keptRoot->IsActiveInScene());
    EXPECT_TRUE(childOfKept && childOfKept->IsActiveInScene());
    EXPECT_TRUE(detachedChild && detachedChild->IsActiveInScene());
    EXPECT_FALSE(keptChild);
    EXPECT_EQ(scenes.ActiveScene().Name(), "Second");
    // The single root is "new". The kept objects do not count as roots of the new scene, and
    // "added" belongs to the other one.
    EXPECT_EQ(scenes.ActiveScene().Roots().size(), 1U);
}

TEST_F(SceneTest, AnUnknownSceneIsALoggedErrorAndUnloadsNothing)
{
    const Ref<SceneObject> object = SceneObject::Create("a");
    // The name is not registered. The current scene must not be unloaded before that is noticed,
    // or a mistyped name would leave nothing running.
    SceneManager::Current().Load("Nowhere");
    Step();
    EXPECT_EQ(TakeLogged(LogType::Error, "Nowhere"), 1);
    EXPECT_TRUE(object);
}

TEST_F(SceneTest, SearchesFindSubclassesOldestFirstAndSkipTheInactiveAndTheDestroyed)
{
    struct SpecialProbe : Probe
    {
        using Probe::Probe;
    };
    SceneObject& root = SceneObject::Create("root");
    Probe* special = &root.CreateChild("special").Add<SpecialProbe>(trace);
    Probe* hidden = &AddProbe(root.CreateChild("hidden"));
    Probe* plain = &AddProbe(root.CreateChild("plain"));
    hidden->Owner().SetActive(false);
    // This removes just the probe on the root, not the root itself, so the children can still be
    // found.
    DestroyImmediate(&AddProbe(root));

    // The results follow creation order: special, hidden, plain. Hidden is missing until inactive
    // objects are asked for.
    EXPECT_THAT(FindAllInScenes<Probe>(), testing::ElementsAre(special, plain));
    EXPECT_THAT(root.FindAllInChildren<Probe>(), testing::ElementsAre(special, plain));
    EXPECT_THAT(FindAllInScenes<Probe>(Search::IncludeInactive), testing::ElementsAre(special, hidden, plain));
    EXPECT_EQ(FindInScenes<SpecialProbe>(), special);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldTransformAndFollowsTheParentsActivity)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPosition({100, 0, 0});
    // The object lies (0, 20) from the parent. Undoing the 90 degree turn gives (20, 0), and
    // dividing by the scale of 2 gives the local position (10, 0), with depth 3 unchanged.
    parent.SetRotation(90);
    parent.SetLocalScale({2, 2, 1});
    parent.SetActive(false);
    SceneObject& object = AddProbe(SceneObject::Create("a")).Owner();
    object.SetPosition({100, 20, 3});
    TakeTrace();

    object.SetParent(&parent);
    EXPECT_EQ(trace, "a.disable");
    EXPECT_LT(glm::distance(object.LocalPosition(), Vector3(10, 0, 3)), 1e-4);
    // The world rotation and size are kept as well: the local point (5, 0) still lands 5 to the
    // right of (100, 20), neither turned nor doubled.
    EXPECT_LT(glm::distance(object.LocalToWorld().Apply({5, 0}), Vector2(105, 20)), 1e-4);
    // The parent would become its own descendant, so the call is refused.
    EXPECT_THROW(parent.SetParent(&object), ArgumentException);

    // A scale of zero cannot be inverted. Whatever local position is stored, it collapses onto the
    // parent's own position, so the requested one cannot be reached.
    parent.SetLocalScale({0, 0, 0});
    object.SetPosition({7, 7, 7});
    EXPECT_EQ(object.Position(), Vector3(100, 0, 0));
}

} // namespace
} // namespace Olvane::Testing
