/*
 * Checks when objects that carry an auto-destroy component disappear: after a scaled time, once
 * the components below them agree, or when their particles are gone. The tests hold a Ref to the
 * object, which turns false when the object is destroyed.
 */
#include "Scripts/SceneObjects/AutoDestroyParticleSystem.h"
#include "Scripts/SceneObjects/IAutoDestroyable.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "tests/Scripts/Authoring.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

namespace
{

using AutoDestroyTest = Olvane::Testing::EngineTest;

struct Lingerer : SceneComponent, IAutoDestroyable
{
    bool isDone = false;
    // Points outside the component because the count is read after the component is gone. It must
    // be set before the farewell, which writes through it unchecked.
    int* farewells = nullptr;

    bool ShouldBeAutoDestroyed() const override { return isDone; }
    void OnAutoDestroy() override { ++*farewells; }
};

TEST_F(AutoDestroyTest, CountsScaledTime)
{
    const Ref<SceneObject> object = BuildObject([](SceneObject& root) { root.Add<AutoDestroy>().TimeToLive = 0.5F; });
    Time::SetScale(0.5F);

    // At half speed 0.9 seconds count as 0.45, short of the 0.5 allowed; the next 0.2 bring the
    // count to 0.55.
    RunFor(0.9);
    EXPECT_TRUE(object);
    RunFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(AutoDestroyTest, WaitsForAComponentBelowItsObjectAndTellsItOnce)
{
    int farewells = 0;
    const Ref<SceneObject> object = SceneObject::Create("Other");
    auto& lingerer = object->CreateChild("Child").Add<Lingerer>();
    lingerer.farewells = &farewells;
    // The timer sits on another object than the one it destroys, so the keeper must survive.
    const Ref<SceneObject> keeper =
        BuildObject([&](SceneObject& root) { root.Add<AutoDestroy>().ObjectToDestroy = object; });

    Step(10);
    ASSERT_TRUE(object);
    lingerer.isDone = true;
    Step(3);

    EXPECT_FALSE(object);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(farewells, 1);
}

TEST_F(AutoDestroyTest, AnEffectLastsAsLongAsItsParticles)
{
    const Ref<SceneObject> effect = BuildObject([](SceneObject& root) {
        root.Add<AutoDestroyParticleSystem>();
        root.CreateChild("Sparks").Add<ParticleSystem>(ParticleSettings{.burst = 3, .lifetime = 1});
    });

    RunFor(0.9);
    EXPECT_TRUE(effect);
    RunFor(0.3);
    EXPECT_FALSE(effect);
}

} // namespace

} // namespace Ravelmor
