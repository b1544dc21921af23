/*
 * Checks the ring-shaped distortion effect by comparing offscreen screenshots and by reading the
 * radius that it writes into its material. The effect is reached through Get, started at a point,
 * and advanced by stepping the engine. The tests also follow its removal after two seconds, a
 * restart while it is running, and the material that successive effects share.
 */
#include "Scripts/Utility/WaveExploPostProcessing.h"

#include "platform/Backend/Video/GlesDevice.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Material.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Image.h"
#include "tests/support/EngineTest.h"

#include <algorithm>

namespace Ravelmor
{
namespace
{

class WaveExploPostProcessingTest : public Olvane::Testing::EngineTest
{
protected:
    static constexpr glm::ivec2 WindowSize{360, 640};

    WaveExploPostProcessingTest()
    {
        camera.SetTag(Camera::MainTag);
        camera.Add<Camera>().MoveToRest();
    }

    static void CoverScreenWithRedChequers()
    {
        constexpr int side = 40;
        auto& square = Asset::Create<Sprite>("Square", Vector2(side));
        // Integer division leaves out a partial row or column. A screen of 360 by 640 gives 9
        // columns and 16 rows.
        const glm::ivec2 counts = glm::ivec2(Application::Current().ScreenSize()) / side;
        for (int row = 0; row < counts.y; ++row)
            for (int column = row % 2; column < counts.x; column += 2)
            {
                SceneObject& chequer = SceneObject::Create("Chequer");
                chequer.SetLocalPosition((Vector2(column, row) + 0.5F) * float{side});
                chequer.Add<Image>(square).SetColor(Rgb(0xFF0000));
            }
    }

    /// The pixels whose red differs by more than `threshold`.
    static std::vector<Vector2> Differences(const Screenshot& a, const Screenshot& b, int threshold)
    {
        // Comparing red alone is enough, as the chequers are pure red. The comparison is strict,
        // so a threshold of 0 lists every pixel whose red changed at all.
        std::vector<Vector2> pixels;
        for (int y = 0; y < WindowSize.y; ++y)
            for (int x = 0; x < WindowSize.x; ++x)
                if (std::abs(a.At(x, y).r - b.At(x, y).r) > threshold)
                    pixels.emplace_back(x, y);
        return pixels;
    }

    SceneObject& camera = SceneObject::Create("Camera");
};

TEST_F(WaveExploPostProcessingTest, BendsThePictureAllAroundItsRingAndNowhereElse)
{
    GlesDevice& device = GlesDevice::InstallOffscreen(WindowSize);
    CoverScreenWithRedChequers();
    const Screenshot calm = device.Capture();

    WaveExploPostProcessing::Get().StartIt({0.1F, -0.2F});
    Step(3, 0.1);
    const Screenshot wave = device.Capture();

    // The start point is a share of the window counted from its middle: (0.1, -0.2) becomes (0.6,
    // 0.3), which is pixel (216, 192).
    const Vector2 center = Vector2(0.6F, 0.3F) * Vector2(WindowSize);
    // The radius is a share of the window's height. At about 0.67 a second, 0.3 seconds give 0.2,
    // or some 129 pixels, so the four points probed below lie inside the window.
    const float radius = WaveExploPostProcessing::Get().Radius() * WindowSize.y;
    const auto isOffTheRing = [&](Vector2 pixel) { return std::abs(glm::distance(pixel, center) - radius) > 55; };
    EXPECT_EQ(std::ranges::count_if(Differences(calm, wave, 3), isOffTheRing), 0);

    // The ring's glow is faint: only moving the picture can turn a dark pixel red, or a red one dark.
    const std::vector<Vector2> moved = Differences(calm, wave, 150);
    for (const float degrees : {0.0F, 90.0F, 180.0F, 270.0F})
    {
        const Vector2 onRing = center + Rotated({radius, 0}, degrees);
        EXPECT_GT(std::ranges::count_if(moved, [&](Vector2 pixel) { return glm::distance(pixel, onRing) < 40; }), 200)
            << "at " << degrees << " degrees";
    }

    // Brings the total to 2.1 seconds, past the effect's life, after which the picture must match
    // exactly.
    Step(18, 0.1);
    EXPECT_EQ(Differences(calm, device.Capture(), 0).size(), 0U);
}

TEST_F(WaveExploPostProcessingTest, RemovesItselfAfterTwoSecondsAndLeavesItsMaterialToTheNext)
{
    const Ref<WaveExploPostProcessing> first = WaveExploPostProcessing::Get();
    // Kept as a plain pointer and read after the effect is gone, which relies on the material
    // outliving it.
    const Material* material = first->EffectMaterial();
    EXPECT_EQ(&WaveExploPostProcessing::Get(), first.Get());

    first->StartIt({0, 0});
    RunFor(1);
    EXPECT_NEAR(material->Float("_Radius"), 0.67, 0.02);
    // The total is now 2.05 seconds. The material keeps the final radius, twice the 0.67 reached
    // after one second.
    RunFor(1.05);

    EXPECT_FALSE(first);
    EXPECT_FLOAT_EQ(material->Float("_Radius"), 1.34F);
    EXPECT_EQ(WaveExploPostProcessing::Get().EffectMaterial(), material);
    EXPECT_EQ(camera.FindAll<WaveExploPostProcessing>().size(), 1U);
}

TEST_F(WaveExploPostProcessingTest, ASecondRingIsNotCutShortByTheFirst)
{
    WaveExploPostProcessing::Get().StartIt({0, 0});
    RunFor(1.5);

    // The second start comes 1.5 seconds into the first ring. A second later the first one's two
    // seconds are over, yet the radius is that of a ring one second old.
    WaveExploPostProcessing::Get().StartIt({0, 0});
    RunFor(1);

    EXPECT_NEAR(WaveExploPostProcessing::Get().Radius(), 0.67, 0.02);
}

TEST_F(WaveExploPostProcessingTest, AnEffectPlacedOnTheCameraPlaysWithTheSharedMaterial)
{
    // Added directly instead of through Get, so the effect has to find the shared material by
    // itself.
    WaveExploPostProcessing& placed = camera.Add<WaveExploPostProcessing>();
    placed.StartIt({0, 0});
    RunFor(1);

    const Material* material = placed.EffectMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NEAR(material->Float("_Radius"), 0.67, 0.02);
    EXPECT_EQ(WaveExploPostProcessing::Get().EffectMaterial(), material);
}

} // namespace
} // namespace Ravelmor
