/*
 * Tests the helper functions for scene objects, components, render features, canvas groups,
 * vectors and hashes. The fixture supplies a chain of three objects, top, middle and bottom, to
 * which tests add Marker components before searching or changing the hierarchy. Many cases turn on
 * one of three distinctions: active or inactive, switched on or off, and destroyed now or at the
 * end of the frame.
 */
#include "framework/Extensions/EngineObjectExtensions.h"

#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Controls/Raycaster.h"
#include "tests/support/EngineTest.h"

#include <cmath>

namespace Olvane::Engine::EngineObjectExtensions
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// A component to search for, which also records whether it ever woke up.
class Marker final : public SceneComponent
{
public:
    bool hasAwoken = false;

private:
    void OnAwaken() override { hasAwoken = true; }
};

class EngineObjectExtensionsTest : public Testing::EngineTest
{
protected:
    SceneObject& top = SceneObject::Create("Top");
    SceneObject& middle = top.CreateChild("Middle");
    SceneObject& bottom = middle.CreateChild("Bottom");
};

TEST_F(EngineObjectExtensionsTest, DestroyedChildrenLeaveTheirParentAtOnce)
{
    const Ref<SceneObject> sibling = middle.CreateChild("Sibling");
    // With true the child is gone when the call returns. With false, below, it leaves its parent
    // and becomes inactive at once but exists until the frame ends.
    DestroyChildren(&middle, true);
    EXPECT_FALSE(sibling);

    const Ref<SceneObject> child = middle;
    DestroyChildren(&top, false);
    EXPECT_THAT(top.Children(), IsEmpty());
    EXPECT_FALSE(child->IsActive());
    Step();
    EXPECT_FALSE(child);
}

TEST_F(EngineObjectExtensionsTest, TheChildrenOfAnInactiveParentAreDestroyedWithoutWakingUp)
{
    top.SetActive(false);
    // Middle's own flag is on and just its parent keeps it inactive. Detaching it before switching
    // it off would therefore wake the marker.
    const Marker& marker = middle.Add<Marker>();

    DestroyChildren(&top, false);

    EXPECT_FALSE(marker.hasAwoken);
}

TEST_F(EngineObjectExtensionsTest, ActivatingAllChildrenSetsOnlyTheDirectOnes)
{
    ActivateAllChildren(&top, false);

    EXPECT_TRUE(top.IsActive());
    EXPECT_FALSE(middle.IsActive());
    // IsActive reads an object's own flag, so bottom still answers true beneath an inactive
    // parent.
    EXPECT_TRUE(bottom.IsActive());
}

TEST_F(EngineObjectExtensionsTest, FindingOnlySwitchedOffComponentsDiffersFromFindingNone)
{
    // No component at all gives nullopt, while components that are all switched off give an empty
    // list. Callers can tell the two apart.
    EXPECT_EQ(GetBehavioursInChildren<Marker>(&top, true), std::nullopt);

    auto& off = middle.Add<Marker>();
    off.SetSwitchedOn(false);
    EXPECT_THAT(GetBehavioursInChildren<Marker>(&top, true), Optional(IsEmpty()));

    auto& on = middle.Add<Marker>();
    EXPECT_THAT(GetBehavioursInChildren<Marker>(&top, false), Optional(ElementsAre(&off, &on)));
    EXPECT_EQ(GetBehaviour<Marker>(&middle, false), &off);
    EXPECT_EQ(GetBehaviour<Marker>(&middle, true), &on);
}

TEST_F(EngineObjectExtensionsTest, AHierarchyIsSearchedFromTheObjectInTheDirectionAskedForThenTheOther)
{
    auto& above = top.Add<Marker>();
    // True asks for the search to go down first. Nothing is below middle yet, so it turns upwards
    // and finds the marker on top.
    EXPECT_EQ(FindComponentInObjectsHierarchy<Marker>(&middle, true), &above);

    auto& below = bottom.Add<Marker>();
    EXPECT_EQ(FindComponentInObjectsHierarchy<Marker>(&middle, true), &below);
    EXPECT_EQ(FindComponentInObjectsHierarchy<Marker>(&middle, false), &above);

    auto& own = middle.Add<Marker>();
    // The object's own component wins in either direction, whereas GetComponentInParents starts at
    // the parent and skips it.
    EXPECT_EQ(FindComponentInObjectsHierarchy<Marker>(&middle, false), &own);
    EXPECT_EQ(GetComponentInParents<Marker>(&middle), &above);
    EXPECT_EQ(GetComponentInParents<Marker>(&top), nullptr);
}

TEST_F(EngineObjectExtensionsTest, WalksGoInHierarchyOrderAndVisitEachComponentOnce)
{
    // Markers are added from the bottom up, so a result in order of creation would come out
    // reversed.
    auto& inactive = bottom.Add<Marker>();
    auto& second = middle.Add<Marker>();
    auto& first = top.Add<Marker>();
    bottom.SetActive(false);

    std::vector<Marker*> visited;
    ForEachComponentInChildren<Marker>(&top, [&](Marker& marker) { visited.push_back(&marker); });

    // The walk over children includes top itself but leaves out the inactive bottom;
    // FindObjectsOfTypeAll includes that one too.
    EXPECT_THAT(visited, ElementsAre(&first, &second));
    EXPECT_THAT(FindObjectsOfTypeAll<Marker>(), ElementsAre(&first, &second, &inactive));
    EXPECT_THROW(ForEachComponentInChildren<Marker>(&top, nullptr), ArgumentNullException);
}

TEST_F(EngineObjectExtensionsTest, RenderFeaturesComeRendererByRenderer)
{
    struct EmptyPass final : RenderPass
    {
        void Draw(DrawList&) const override {}
    };
    auto& pipeline = Asset::Create<RenderPipeline>("Pipeline");
    pipeline.AddRenderer({{Asset::Create<EmptyPass>("a"), Asset::Create<EmptyPass>("b")}});
    // A renderer without features must not break the walk or leave a gap.
    pipeline.AddRenderer({});
    pipeline.AddRenderer({{Asset::Create<EmptyPass>("c")}});

    std::string names;
    for (const Ref<RenderPass>& pass : GetRenderFeatures(pipeline))
        names += pass->Name();

    EXPECT_EQ(names, "abc");
}

TEST_F(EngineObjectExtensionsTest, ACanvasGroupsAlphaFollowsItsStateUnlessOneIsGiven)
{
    // There is no canvas group yet, so this has no effect and the object counts as not enabled.
    EnableCanvasGroup(top, true);
    EXPECT_FALSE(IsCanvasGroupEnabled(top));

    auto& group = top.Add<CanvasGroup>();
    const auto& raycaster = top.Add<Raycaster>();
    const auto state = [&] {
        return std::tuple(group.Alpha(), group.IsInteractable(), group.BlocksRaycasts(), raycaster.IsSwitchedOn());
    };

    EnableCanvasGroup(top, false);
    EXPECT_EQ(state(), std::tuple(0.0F, false, false, false));
    // The third argument leaves the raycaster alone, so it stays switched off from the call
    // before, and the given alpha replaces the 1 that the enabled state would bring.
    EnableCanvasGroup(group, true, false, 0.5F);
    EXPECT_EQ(state(), std::tuple(0.5F, true, true, false));
    // Alpha decides here: at 0.5 the group does not count as enabled, and raising it to 1 is
    // enough even with the raycaster off.
    EXPECT_FALSE(IsCanvasGroupEnabled(top));
    SetCanvasGroupAlpha(top, false, 1);
    EXPECT_EQ(state(), std::tuple(1.0F, true, true, false));
    EXPECT_TRUE(IsCanvasGroupEnabled(top));
}

TEST_F(EngineObjectExtensionsTest, OnlyThreeNumbersParseAsAVector)
{
    Vector3 vector;
    // Brackets, spaces and an empty part between two commas are tolerated as long as three numbers
    // remain.
    EXPECT_TRUE(TryParseVector3("(1, -2.5,, 3e2)", vector));
    EXPECT_EQ(vector, Vector3(1, -2.5F, 300));

    // The last text has three numbers, but 1e99 does not fit in a float.
    for (const char* text : {"", "1, 2", "1, 2, 3, 4", "1, x, 3", "1, 2, 1e99"})
    {
        // Starts from a value other than zero to prove that a failed parse resets the output.
        vector = Vector3(7);
        EXPECT_FALSE(TryParseVector3(text, vector)) << text;
        EXPECT_EQ(vector, Vector3(0)) << text;
    }
}

TEST_F(EngineObjectExtensionsTest, HashesWrapAt32BitsAndIgnoreTheSignsOfZeroAndNotANumber)
{
    EXPECT_EQ(GetHash({1, -2, 3.5F}), 1835015918);
    // The two inputs differ in their bits, in the sign of zero and in the sign and payload of the
    // NaN, yet must hash alike.
    EXPECT_EQ(GetHash({-0.0F, std::nanf("1"), 0}), GetHash({0, -std::nanf("2"), 0}));
}

} // namespace
} // namespace Olvane::Engine::EngineObjectExtensions
