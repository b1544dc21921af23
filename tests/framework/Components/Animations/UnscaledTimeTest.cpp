/*
 * Checks that chosen animations and particles keep their usual pace while the engine's time scale
 * is zero. The fixture slides an object at constant speed, so the distance it covers measures the
 * time its animation has seen. Two tests share these expectations and differ in what plays the
 * clip; the particle test measures by lifetime instead.
 */
#include "framework/Components/Animations/UnscaledTimeAnimation.h"
#include "framework/Components/Animations/UnscaledTimeParticleSystem.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/AnimationClip.h"
#include "platform/Animation/Animator.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Engine
{
namespace
{

class UnscaledTimeTest : public Testing::EngineTest
{
protected:
    /// Expects the object, which is playing `slide`, to move at its usual pace both running and paused, as long as
    /// the clip is listed.
    void ExpectToSlideOnWhilePaused()
    {
        auto& unscaled = object.Add<UnscaledTimeAnimation>();
        unscaled.AnimationNames = {"other", "slide"};
        Step();
        // The clip covers 400 units in 4 seconds, so half a second gives 50. Advancing it twice
        // while the engine runs would give 100.
        EXPECT_NEAR(DistanceInHalfASecond(), 50, 0.01);

        Time::SetScale(0);
        EXPECT_NEAR(DistanceInHalfASecond(), 50, 0.01);

        // With its name off the list the clip stands still, so the movement before came from the
        // listing.
        unscaled.AnimationNames = {"other"};
        EXPECT_EQ(DistanceInHalfASecond(), 0);
    }

    float DistanceInHalfASecond()
    {
        const float start = object.Position().x;
        Step(20);
        return object.Position().x - start;
    }

    SceneObject& object = SceneObject::Create("Decoration");
    AnimationClip& slide = AnimationClip::Create("slide").Animate(Animated::Offset(), {{0, {0, 0}}, {4, {400, 0}}});
};

TEST_F(UnscaledTimeTest, AListedAnimatorStateMovesOnWhilePaused)
{
    object.Add<Animator>().AddState("slide", slide).Play("slide");
    ExpectToSlideOnWhilePaused();
}

TEST_F(UnscaledTimeTest, AListedClipMovesOnWhilePaused)
{
    object.Add<ClipPlayer>().AddClip(slide).Play();
    ExpectToSlideOnWhilePaused();
}

TEST_F(UnscaledTimeTest, ParticlesAndThoseBelowAgeAtOnePaceRunningAndPaused)
{
    const ParticleSettings settings{.burst = 1, .lifetime = 1};
    const auto& own = object.Add<ParticleSystem>(settings);
    const auto& below = object.CreateChild("Sparks").Add<ParticleSystem>(settings);
    object.Add<UnscaledTimeParticleSystem>();

    RunFor(0.5);
    Time::SetScale(0);
    RunFor(0.4);
    // Half a second running and 0.4 paused make 0.9 of a lifetime of 1, and the next 0.2 exceed
    // it. Ageing at double pace while running would have reached 1.4 here.
    EXPECT_TRUE(own.IsAlive(Reach::ThisOnly) && below.IsAlive(Reach::ThisOnly));
    RunFor(0.2);
    EXPECT_FALSE(own.IsAlive(Reach::WithChildren));
}

} // namespace
} // namespace Olvane::Engine
