/*
 * Checks the events that components and data assets raise over their lifetime, and the lookup of a
 * module that should exist once. The Journal gathers events as text in the order they come, so one
 * comparison covers both order and number. LoneModule records how its initialising hook ran.
 */
#include "tests/framework/FrameworkTest.h"

#include "framework/DataAssetAware.h"
#include "platform/Scene/Destroy.h"

namespace Olvane::Engine
{
namespace
{

using BehaviourAwareTest = Testing::EngineTest;

class LoneModule : public BehaviourAwareSingleton<LoneModule>
{
public:
    int Initializations = 0;
    // What the lookup returned from inside the hook. It has to be the module itself, so that
    // initialising code can already find it.
    LoneModule* SeenWhileInitializing = nullptr;

    void OnSingletonInstantiating() override
    {
        ++Initializations;
        SeenWhileInitializing = Instance();
    }
};

TEST_F(BehaviourAwareTest, HooksRaiseEventsEveryTimeAndFlagsStaySet)
{
    SceneObject& object = SceneObject::Create("Module");
    // Switched off before the module is added, so that the listeners are in place when it awakens.
    object.SetActive(false);
    auto& module = object.Add<LoneModule>();
    Journal::Follow(module.Awaken, "awaken");
    Journal::Follow(module.Started, "started");
    Journal::Follow(module.Enabled, "enabled");
    Journal::Follow(module.Disabled, "disabled");
    // Reads the flag inside the handler, which shows that it is set before the event goes out.
    module.Destroyed.Subscribe([&] { Journal::Note(module.IsDestroyed() ? "destroyed" : "flag too late"); });

    object.SetActive(true);
    EXPECT_FALSE(module.IsStarted() || module.IsDisabled());
    // Activation alone does not start the module; that takes a frame.
    Step();
    object.SetActive(false);
    object.SetActive(true);
    // Enabled and disabled hold together, because the flags tell what has ever happened and not
    // the present state.
    EXPECT_TRUE(module.IsAwaken() && module.IsStarted() && module.IsEnabled() && module.IsDisabled());

    DestroyImmediate(&object);
    // The second activation repeats "enabled" but neither "awaken" nor "started", and destroying
    // an enabled object disables it first.
    EXPECT_THAT(Journal::Take(),
                ElementsAre("awaken", "enabled", "started", "disabled", "enabled", "disabled", "destroyed"));
}

TEST_F(BehaviourAwareTest, ADataAssetHasALifecycleToo)
{
    auto& asset = Asset::Create<DataAssetAware>("Asset");
    // An asset awakens within Create, too early for a listener, so only its flags can be checked.
    EXPECT_TRUE(asset.IsAwaken() && asset.IsEnabled());
    Journal::Follow(asset.Disabled, "disabled");
    Journal::Follow(asset.Destroyed, "destroyed");

    DestroyImmediate(&asset);
    EXPECT_THAT(Journal::Take(), ElementsAre("disabled", "destroyed"));
}

TEST_F(BehaviourAwareTest, AModuleIsFoundWhileActiveInitialisedOnceAndReplacedWhenDestroyed)
{
    SceneObject& object = SceneObject::Create("First");
    object.SetActive(false);
    auto& first = object.Add<LoneModule>();
    EXPECT_EQ(LoneModule::Instance(), nullptr);
    EXPECT_THROW(LoneModule::Required(), NullReferenceException);
    EXPECT_EQ(first.Initializations, 0);

    object.SetActive(true);
    EXPECT_EQ(first.SeenWhileInitializing, &first);

    auto& second = SceneObject::Create("Second").Add<LoneModule>();
    EXPECT_EQ(LoneModule::Instance(), &first);
    EXPECT_EQ(first.Initializations, 1);

    DestroyImmediate(&object);
    EXPECT_EQ(LoneModule::Instance(), &second);
    EXPECT_EQ(second.Initializations, 1);
}

TEST_F(BehaviourAwareTest, TwoModulesOfOneTypeAreAnErrorForEveryoneWhoAsks)
{
    LoadScene([](Scene& scene) {
        scene.CreateObject("First").Add<LoneModule>();
        scene.CreateObject("Second").Add<LoneModule>();
    });
    // Each of the two modules runs into the other while the scene loads, hence two exceptions. A
    // later lookup throws again.
    EXPECT_EQ(TakeLogged(LogType::Exception, "Too many objects of given type found."), 2);
    EXPECT_THAT([] { LoneModule::Instance(); }, RefusesArgument("instanceSceneObjects"));
}

} // namespace
} // namespace Olvane::Engine
