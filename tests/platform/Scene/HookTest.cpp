/*
 * Drives small object trees through frames, destruction, scene loads and shutdown, and compares
 * the order in which component hooks run with an expected text. Probes append to one shared trace,
 * and a plan stored under a hook's name runs from inside that hook, which is how a test interferes
 * halfway. TakeTrace empties the trace, so a test calls it after its set-up to compare just what
 * follows. A test that reads the trace directly still sees the earlier entries.
 */
#include "platform/Scene/Destroy.h"
#include "platform/Scene/Template.h"
#include "tests/platform/Scene/Probe.h"

namespace Olvane::Testing
{
namespace
{

using HookTest = ProbeTest;

TEST_F(HookTest, ATreeIsAwokenWholeBeforeItIsEnabledAndRunsInExecutionOrder)
{
    // The builder runs during Instantiate, yet the trace is still empty at its end: no hook may
    // run before the tree is complete.
    const Template& tree = Template::Create("root", [&](SceneObject& root) {
        AddProbe(root);
        AddProbe(root.CreateChild("child"));
        // Order -1 puts this last child ahead of root and child, which share order 0 and keep the
        // order in which they were added.
        AddProbe(root.CreateChild("early"), -1);
        EXPECT_EQ(trace, "");
    });
    tree.Instantiate();
    EXPECT_EQ(TakeTrace(), "early.awaken root.awaken child.awaken early.enable root.enable child.enable");

    // The phases are not interleaved per component: the whole tree starts, then gets its frame
    // hooks, then its late ones.
    Step();
    EXPECT_EQ(TakeTrace(), "early.start root.start child.start early.frame root.frame child.frame "
                           "early.late root.late child.late");
}

TEST_F(HookTest, AComponentThatIsEnabledAgainMovesToTheBackAndIsNotStartedAgain)
{
    Probe& first = AddProbe(SceneObject::Create("a"));
    AddProbe(SceneObject::Create("b"));
    Step();
    // Going off and on again queues the probe behind b. TakeTrace then drops the entries this
    // causes, so the next step shows the new order and the absence of a second start.
    first.SetSwitchedOn(false);
    first.SetSwitchedOn(true);
    TakeTrace();

    Step();
    EXPECT_EQ(TakeTrace(), "b.frame a.frame b.late a.late");
}

TEST_F(HookTest, AnObjectThatWasNeverActiveGetsNoHook)
{
    SceneObject& object = SceneObject::Create("a");
    // The object is inactive before the probe arrives, so the probe is never awoken, and its
    // destruction has no earlier hook to pair up with.
    object.SetActive(false);
    AddProbe(object);
    Step();
    DestroyImmediate(&object);
    EXPECT_EQ(trace, "");
}

TEST_F(HookTest, DestroyWaitsForTheEndOfTheFrameAndLeavesReferencesMissing)
{
    SceneObject& parent = SceneObject::Create("a");
    const Ref<Probe> child = AddProbe(parent.CreateChild("b"));
    // Destroy merely marks the parent here: b still gets its late hook in this frame, and disable
    // and destroy come after it.
    child->plans["frame"] = [&] { Destroy(&parent); };
    child->plans["destroy"] = [&] { EXPECT_TRUE(child); };
    TakeTrace();

    Step();
    EXPECT_EQ(TakeTrace(), "b.start b.frame b.late b.disable b.destroy");
    // A new object and probe are created first, so that a stale reference would be caught if it
    // resolved to whatever now takes the old place.
    AddProbe(SceneObject::Create("takes the freed slots"));
    EXPECT_EQ(child, nullptr);
    EXPECT_THROW(child->Name(), NullReferenceException);
}

TEST_F(HookTest, AnyHookMayDestroyDeactivateOrReactivateItsOwnTree)
{
    // The deeds act on the root while the planned probe sits on a child, so a hook can remove the
    // ancestors of the component it is running on.
    const std::map<std::string, std::function<void(SceneObject&)>> deeds = {
        {"destroy", [](SceneObject& root) { DestroyImmediate(&root); }},
        {"deactivate", [](SceneObject& root) { root.SetActive(false); }},
        {"reactivate", [](SceneObject& root) { root.SetActive(false), root.SetActive(true); }}};
    // Whatever happens, a component's hooks pair up and none comes out of turn.
    const std::string wellFormed = "^( x.awaken( x.enable( x.start)?( x.frame| x.late)* x.disable)* x.destroy)?$";

    for (const char* hook : {"awaken", "enable", "start", "frame", "late", "disable", "destroy"})
    {
        for (const auto& [name, deed] : deeds)
        {
            std::string ownTrace;
            std::string siblingTrace;
            // Awaken and enable run inside Instantiate, so a deed may have destroyed the root
            // before it returns. A Ref can express that; a plain reference would dangle.
            const Ref<SceneObject> root = Template::Create("root", [&](SceneObject& object) {
                                              Probe& probe = object.CreateChild("x").Add<Probe>(ownTrace);
                                              probe.plans[hook] = [&] { deed(object); };
                                              object.CreateChild("x").Add<Probe>(siblingTrace);
                                          }).Instantiate();
            // These steps trigger plans for start, frame and late. The Destroy below then brings
            // on disable and destroy for the runs where the tree is still there.
            Step(2);
            Destroy(root.Get());
            Step(2);

            SCOPED_TRACE(name + " in " + hook);
            // The added space lets the first entry match like the later ones. Destroying in
            // awaken, for example, may leave " x.awaken x.destroy", which fits because the enabled
            // part may occur zero times.
            EXPECT_THAT(" " + ownTrace, testing::MatchesRegex(wellFormed));
            // The sibling may never have been awoken if the deed came early enough, so an empty
            // trace is accepted here and must not be given the space.
            EXPECT_THAT(siblingTrace.empty() ? "" : " " + siblingTrace, testing::MatchesRegex(wellFormed));
        }
    }
}

TEST_F(HookTest, NothingLeavesATreeWhoseDestructionHooksHaveBegun)
{
    SceneObject& shelter = SceneObject::Create("shelter");
    SceneObject& root = SceneObject::Create("a");
    const Ref<SceneObject> child = AddProbe(root.CreateChild("b")).Owner();
    // By the time this plan runs both probes are disabled, and the attempt to move b out must not
    // rescue it: b.destroy still follows and the shelter stays empty.
    AddProbe(root).plans["destroy"] = [&] { child->SetParent(&shelter); };
    TakeTrace();

    DestroyImmediate(&root);
    EXPECT_EQ(trace, "a.disable b.disable a.destroy b.destroy");
    EXPECT_FALSE(child);
    EXPECT_TRUE(shelter.Children().empty());
}

TEST_F(HookTest, WhatJoinsADyingTreeDiesWithIt)
{
    SceneObject& root = SceneObject::Create("a");
    SceneObject& latecomer = SceneObject::Create("b");
    const Ref<SceneObject> luggage = latecomer.CreateChild("luggage");
    // The latecomer joins after the disabling of the tree is over, so its own disable comes after
    // a.destroy. Its attempt to leave again has no effect, and its child goes with it.
    AddProbe(root).plans["destroy"] = [&] { latecomer.SetParent(&root); };
    AddProbe(latecomer).plans["destroy"] = [&] { latecomer.SetParent(nullptr); };
    TakeTrace();

    DestroyImmediate(&root);
    EXPECT_EQ(trace, "a.disable a.destroy b.disable b.destroy");
    EXPECT_FALSE(luggage);
    EXPECT_TRUE(SceneManager::Current().ActiveScene().Roots().empty());
}

// Only the sanitizers can be relied on to see this one fail.
TEST_F(HookTest, ADestructorMayReadItsOwnerAndDestroyWhatIsStillRunning)
{
    // The work is done in the C++ destructor, not in a hook. Name() reads the owner, so the owner
    // has to outlive its components; if the name could not be read, "a" would survive and the
    // trace would end differently.
    struct Keeper : SceneComponent
    {
        explicit Keeper(SceneObject& object) : kept(object) {}
        ~Keeper() override { DestroyImmediate(Name() == "keeper" ? kept.Get() : nullptr); }
        Ref<SceneObject> kept;
    };
    SceneObject& keeper = SceneObject::Create("keeper");
    keeper.Add<Keeper>(AddProbe(SceneObject::Create("a")).Owner());
    Destroy(&keeper);

    // Destroy waits for the end of the first frame, so "a" completes that frame. A second a.frame
    // would break the expected ending, so "a" has to go in the same frame as its keeper.
    Step(2);
    EXPECT_THAT(trace, testing::EndsWith("a.start a.frame a.late a.disable a.destroy"));
}

TEST_F(HookTest, ARootThatASceneInstantiatesWaitsForTheRestOfTheScene)
{
    const Template& blueprint = Template::Create("a", [&](SceneObject& root) { AddProbe(root); });
    LoadScene([&](Scene& scene) {
        // Outside a load this would awaken the root at once. During a load it waits until the
        // builder has returned, so the object added after it can still come first by its order.
        blueprint.Instantiate();
        AddProbe(scene.CreateObject("early"), -1);
    });
    EXPECT_THAT(trace, testing::StartsWith("early.awaken a.awaken early.enable a.enable"));
}

TEST_F(HookTest, AnExceptionInOneHookDoesNotCostTheOthersTheirFrame)
{
    // The probe writes its entry before it runs the plan, so a.frame is in the trace although the
    // hook throws. The failing component also keeps its late hook.
    AddProbe(SceneObject::Create("a")).plans["frame"] = [] { throw Exception("boom"); };
    AddProbe(SceneObject::Create("b"));
    TakeTrace();

    Step();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.frame b.frame a.late b.late");
    EXPECT_EQ(TakeLogged(LogType::Exception, "[a] boom"), 1);
}

TEST_F(HookTest, QuittingNotifiesThenDisablesEverythingThenDestroysEverything)
{
    AddProbe(SceneObject::Create("a"));
    AddProbe(SceneObject::Create("b"));
    // The assignment discards the entries written so far, so anything that ran before this notice
    // would not show.
    Application::Current().Quitting.Subscribe([&] { trace = "quit"; });

    QuitEngine();
    EXPECT_EQ(trace, "quit a.disable b.disable a.destroy b.destroy");
}

TEST_F(HookTest, ATemplateThatThrowsLeavesNothingBehind)
{
    const Template& broken = Template::Create("broken", [&](SceneObject& root) {
        AddProbe(root);
        throw Exception("half built");
    });
    // The exception passes through to the caller. The probe was already attached but not yet
    // awoken, so the half-built tree vanishes without a disable or destroy hook.
    EXPECT_THROW(broken.Instantiate(), Exception);
    EXPECT_TRUE(SceneManager::Current().ActiveScene().Roots().empty());
    EXPECT_EQ(trace, "");
}

} // namespace
} // namespace Olvane::Testing
