/*
 * Checks that a shake fades out, returns its object to rest, and ends quietly when that object is
 * gone. A separate runner object owns the routines, so they outlive the destruction of the shaken
 * camera.
 */
#include "Scripts/Utility/ShakeEffect.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Camera.h"
#include "platform/Scene/Destroy.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

namespace
{

class ShakeEffectTest : public Olvane::Testing::EngineTest
{
protected:
    ShakeEffectTest()
    {
        shaken.SetTag(Camera::MainTag);
        shaken.Add<Camera>().MoveToRest();
        Step();
    }

    SceneObject& shaken = SceneObject::Create("Camera");
    SceneComponent& runner = SceneObject::Create("Runner").Add<Camera>();
};

TEST_F(ShakeEffectTest, FadesInRealTimeAndEndsExactlyAtRest)
{
    const Vector3 rest = shaken.LocalPosition();
    const auto widestOver = [&](int frames) {
        float widest = 0;
        for (int frame = 0; frame < frames; ++frame)
        {
            Step();
            widest = std::max(widest, glm::distance(shaken.LocalPosition(), rest));
        }
        return widest;
    };
    // With scaled time standing still, the shake can only progress by real time.
    Time::SetScale(0);

    runner.StartRoutine(ShakeEffect::ShakeCamera(1, 10));

    // The slight excess over the strength of 10 leaves room for float rounding. The later frames
    // must stay within half the strength, which shows the fading.
    EXPECT_THAT(widestOver(30), testing::AllOf(testing::Gt(5), testing::Le(10.01F)));
    EXPECT_THAT(widestOver(12), testing::AllOf(testing::Gt(0), testing::Le(5)));
    EXPECT_EQ(shaken.LocalPosition(), rest);
}

TEST_F(ShakeEffectTest, JustEndsWhenItsObjectIsDestroyed)
{
    runner.StartRoutine(ShakeEffect::ShakeObject(shaken, 1, 10));
    Step(3);
    Destroy(&shaken);
    // Outlasts the shake's one second, so the routine meets the missing object. The camera left on
    // the runner has no main tag when ShakeCamera starts.
    RunFor(1.5);

    runner.StartRoutine(ShakeEffect::ShakeCamera(1, 10));
    Step();

    EXPECT_THAT(logged, testing::IsEmpty());
}

} // namespace

} // namespace Ravelmor
