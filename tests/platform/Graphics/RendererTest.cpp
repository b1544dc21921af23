/*
 * Draws small scenes and checks the pixels: order, blending, cameras, lines, extra passes, image
 * effects and letterboxing. Images that overlap have different widths, so that each probe along a
 * row shows which one is on top there. Draw calls and allocations are counted as well, since a
 * scene may look right and still be drawn wastefully. The last tests cover damaged resources, and
 * sprites that are known without their pixels.
 */
#include "platform/Graphics/DebugDraw.h"
#include "platform/Graphics/DrawList.h"
#include "platform/Graphics/ImageEffect.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/Material.h"
#include "platform/Graphics/RenderPipeline.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/TextLabel.h"
#include "tests/allocations/AllocationCounter.h"
#include "tests/platform/Graphics/DrawingTest.h"

#include <fstream>

namespace Olvane::Testing
{

namespace
{

using RendererTest = DrawingTest;

// Applies a material that it refers to but does not own.
class MaterialEffect final : public ImageEffect
{
public:
    explicit MaterialEffect(Material& material) : _material(material) {}
    const Material* EffectMaterial() const override { return _material.Get(); }

private:
    Ref<Material> _material;
};

// Feeds given quads into the pipeline as a pass of its own, which lets a test draw sprites that
// belong to no scene object.
class QuadsPass final : public RenderPass
{
public:
    explicit QuadsPass(std::vector<SpriteQuad> quads) : _quads(std::move(quads)) {}

    static void Install(std::vector<SpriteQuad> quads)
    {
        RenderPipeline::Current().AddRenderer({{Create<QuadsPass>("quads", std::move(quads))}});
    }

    void Draw(DrawList& list) const override
    {
        for (const SpriteQuad& quad : _quads)
            list.AddSprite(quad);
    }

private:
    std::vector<SpriteQuad> _quads;
};

TEST_F(RendererTest, ThePlayFieldGoesBySortingOrderThenByEnabling)
{
    AddImage(nullptr, {0, 0, 10, 10}, Red).SetSortingOrder(1);
    Image& green = AddImage(nullptr, {0, 0, 30, 10}, Green);
    AddImage(nullptr, {0, 0, 20, 10}, Blue);
    // Red is on top through its sorting order. Blue and green share an order, and blue was enabled
    // later. Switching green off and on below makes it the latest and lifts it over blue.
    ExpectPixels({{5, 5, Red}, {15, 5, Blue}, {25, 5, Green}});

    green.SetSwitchedOn(false);
    ExpectPixels({{25, 5, Black}});
    green.SetSwitchedOn(true);
    ExpectPixels({{5, 5, Red}, {15, 5, Green}});
}

TEST_F(RendererTest, TheUiGoesByCanvasThenByHierarchyOverThePlayField)
{
    Image& parent = AddImage(canvas, {0, 0, 40, 10}, Red);
    Image& sibling = AddImage(canvas, {0, 0, 20, 10}, Blue);
    Image& child = AddImage(&parent.Owner(), {0, 0, 30, 10}, Green);
    AddImage(nullptr, {0, 0, 50, 10}, Grey).SetSortingOrder(99);
    // The child is drawn right after its parent and before the parent's sibling, so blue covers
    // green although green was added last. The grey image stays below all of them, because sorting
    // on the play field doesn't compete with the UI.
    ExpectPixels({{15, 5, Blue}, {25, 5, Green}, {35, 5, Red}, {45, 5, Grey}});

    child.Owner().Add<Canvas>().SetSortingOrder(1);
    ExpectPixels({{15, 5, Green}});
    // Switching off the parent's canvas hides the child too, even though the child has a canvas of
    // its own.
    parent.Owner().Add<Canvas>().SetSwitchedOn(false);
    ExpectPixels({{15, 5, Blue}, {25, 5, Grey}, {35, 5, Grey}});
    sibling.Owner().SetActive(false);
    ExpectPixels({{15, 5, Grey}});
}

TEST_F(RendererTest, OnlyThePlayFieldMovesWithTheCameraAndNeedsOne)
{
    AddImage(nullptr, {100, 0, 10, 10}, Red);
    AddImage(canvas, {200, 0, 10, 10}, Green);
    camera->SetPosition(camera->Position() + Vector3(50, 0, 0));
    // The camera has moved 50 to the right, so the play field's image from 100 to 110 appears at
    // 50 to 60, while the canvas image stays where it was.
    ExpectPixels({{55, 5, Red}, {105, 5, Black}, {205, 5, Green}});
    EXPECT_EQ(Camera::Main()->ScreenToWorld({55, 5, Camera::Main()->NearClipDistance()}), Vector3(105, 5, 0));

    // Without the tag there is no main camera, and the play field is not drawn at all.
    camera->SetTag("Untagged");
    ExpectPixels({{55, 5, Black}, {205, 5, Green}});
}

TEST_F(RendererTest, BlendsOfAllKindsShareOneCallOverTheOpaqueBackdrop)
{
    AddImage(nullptr, {0, 0, 720, 1280}, White, &Sprite::Find("Backdrops/blue"));
    AddImage(nullptr, {0, 0, 10, 10}, Rgb(0xFF0000, 0.5F));
    AddImage(nullptr, {10, 0, 10, 10}, Rgb(0xFF0000, 0.5F)).SetBlend(Blend::Additive);
    AddImage(nullptr, {100, 0, 40, 40}, White, &Sprite::Find("test/quarters"));
    AddBox(canvas, {0, 500, 200, 50}).Add<TextLabel>("Text");
    // The same nested groups go on the play field at 20 and on the canvas at 30. Their alphas
    // multiply to 0.5 x 0.5 = 0.25, so a quarter of green over blue gives 0040BF in both places.
    for (SceneObject* root : {static_cast<SceneObject*>(nullptr), canvas})
    {
        SceneObject& outer = AddBox(root, {root == nullptr ? 20.0F : 30.0F, 0, 10, 10});
        outer.Add<CanvasGroup>().SetAlpha(0.5F);
        AddImage(&outer, {0, 0, 10, 10}, Green).Owner().Add<CanvasGroup>().SetAlpha(0.5F);
    }

    ExpectPixels({{5, 5, Rgb(0x800080)},
                  {15, 5, Rgb(0x8000FF)},
                  {130, 10, Rgb(0x8080FF)},
                  {25, 5, Rgb(0x0040BF)},
                  {35, 5, Rgb(0x0040BF)},
                  {719, 1279, Blue}});
    // The backdrop takes one call. The other images, the additive one and the text share the
    // second, so neither a blend nor a change between play field and UI may split it.
    EXPECT_EQ(device->DrawCallCount(), 2);
}

TEST_F(RendererTest, LinesTakeTheirWidthAndEveryKeyOfTheirGradient)
{
    auto& line = SceneObject::Create("line").Add<LineRenderer>();
    line.SetPoint(0, {0, 100, 0});
    line.SetPoint(1, {700, 100, 0});
    line.SetWidth(5);
    line.SetWidthMultiplier(4);
    line.SetGradient({{0, Red}, {0.5F, Green}, {1, Blue}});
    // The width is 5 x 4 = 20, so the line covers 90 up to but not including 110. The point at 525
    // is three quarters along, halfway between green and blue.
    ExpectPixels({{0, 109, Red}, {350, 90, Green}, {525, 100, Rgb(0x008080)}, {350, 110, Black}, {350, 89, Black}});

    line.SetLocal(true);
    // The points now count from the object, which puts the line at 100 + 200 = 300.
    line.Owner().SetPosition({0, 200, 0});
    ExpectPixels({{350, 100, Black}, {350, 300, Green}});

    // Both ends coincide, and a line without length draws nothing.
    line.SetPoint(1, line.Point(0));
    ExpectPixels({{0, 300, Black}});
    EXPECT_THROW(line.SetPoint(2, {}), ArgumentOutOfRangeException);
}

TEST_F(RendererTest, ExtraPassesDrawTurnedSpritesBeyondOneBatch)
{
    // The plain quads come first and fill more than one batch, so the sprite under test is drawn
    // after the break.
    std::vector<SpriteQuad> quads(17000);
    quads.push_back({.sprite = &Sprite::Find("test/quarters"), .center = {100, 100}, .size = {80, 40}, .rotation = 90});
    QuadsPass::Install(std::move(quads));
    // Turned by 90 degrees, the sprite covers 80 to 120 by 60 to 140. Its upper left quarter, the
    // red one, ends up at the lower left, and the point at 125 lies beside it.
    ExpectPixels({{90, 65, Red}, {90, 135, Green}, {110, 65, Blue}, {125, 100, Black}});
}

TEST_F(RendererTest, DebugLinesShowOnlyWhenAskedForAndExpire)
{
    // A line without a duration lasts for its own frame. Both lines are added while drawing is off
    // and must appear once it is switched on.
    DebugDraw::Line({0, 10, 0}, {100, 10, 0}, Red);
    DebugDraw::Line({0, 20, 0}, {100, 20, 0}, Green, 0.06F);
    ExpectPixels({{50, 10, Black}});
    DebugDraw::SetShown(true);
    ExpectPixels({{50, 10, Red}, {50, 20, Green}});
    // Two frames of 0.025 seconds make 0.05, short of the green line's 0.06, and the third makes
    // 0.075.
    Step(2);
    ExpectPixels({{50, 10, Black}, {50, 20, Green}});
    Step();
    ExpectPixels({{50, 20, Black}});
}

TEST_F(RendererTest, TheImageEffectChangesTheCamerasImageButNeitherUiNorLetterbox)
{
    // The screen stays 720 wide within 920 pixels, which leaves bars of 100 at the sides. Screen
    // position 5 is therefore pixel 105, and 99 is still in the bar.
    device = &GlesDevice::InstallOffscreen({920, 1280});
    AddImage(nullptr, {0, 0, 20, 10}, Red);
    AddImage(canvas, {10, 0, 10, 10}, Green);
    Material& material = Material::FromShader("Test/Invert");
    material.SetFloat("_Amount", 1);
    // A value for a property that the shader lacks must do no harm.
    material.SetFloat("_Unknown", 1);
    auto& effect = camera->Add<MaterialEffect>(material);
    ExpectPixels({{105, 5, Rgb(0x00FFFF)}, {115, 5, Green}, {105, 1275, White}, {99, 5, Black}});

    effect.SetSwitchedOn(false);
    ExpectPixels({{105, 5, Red}});
    // Once the effect is off, its extra pass has to be gone as well, so the play field and the UI
    // fit in one call.
    EXPECT_EQ(device->DrawCallCount(), 1);
}

TEST_F(RendererTest, TheWaveShaderLightsARingOfItsRadius)
{
    // The shader is not among the test resources, so the scene is built again from the game's own.
    // The effect below goes on the new camera.
    StartWith(RAVELMOR_RESOURCE_DIR);
    Material& material = Material::FromShader("Custom/WaveExplo");
    material.SetFloat("_CenterX", 0.5F);
    material.SetFloat("_CenterY", 0.5F);
    material.SetFloat("_Radius", 0.25F);
    camera->Add<MaterialEffect>(material);
    const Color glow{0.1F, 0.22F, 0.3F, 1};
    // The ring is 0.25 x 1280 = 320 away from the centre both to the right and upwards, so the
    // radius is measured against the height on both axes and the ring stays round.
    ExpectPixels({{360, 640, Black}, {680, 640, glow}, {360, 960, glow}, {360, 1200, Black}});
}

TEST_F(RendererTest, TheScreenIsScaledAndLetterboxedAtEveryDensity)
{
    AddImage(canvas, {0, 0, 720, 1280}, White, &Sprite::Find("test/quarters"));
    device = &GlesDevice::InstallOffscreen({360, 840});
    // The width sets a scale of 0.5, so the image is 640 high and (840 - 640) / 2 = 100 is left
    // above and below.
    ExpectPixels({{0, 99, Black}, {0, 100, Blue}, {359, 739, Green}, {359, 740, Black}});
    EXPECT_EQ(Application::Current().RenderingSize(), Vector2(360, 640));

    // With a coarser atlas, the blur between two quarters would reach further than this.
    device = &GlesDevice::InstallOffscreen({1000, 1600});
    // Here the height sets a scale of 1.25, which makes the image 900 wide between bars of 50. The
    // quarters meet at 500, and the probes stand 9 pixels to either side of it.
    ExpectPixels({{49, 0, Black}, {50, 0, Blue}, {491, 1599, Red}, {508, 1599, Green}, {950, 1599, Black}});
    device = &GlesDevice::InstallOffscreen({1440, 2560});
    ExpectPixels({{0, 0, Blue}, {709, 2559, Red}, {730, 2559, Green}});
}

TEST(ScreenTransformTest, WindowPointsMapToTheScreenThroughHiDpiAndLetterbox)
{
    // Each window unit is two pixels, and 720 of the 1000 pixels are used, so the bars are 140
    // pixels or 70 units wide. Window heights count downwards: 540 is 100 units above the bottom,
    // which is 200 on the screen.
    const ScreenTransform transform({720, 1280}, {500, 640}, {1000, 1280});
    EXPECT_EQ(transform.WindowToScreen({70, 640}), Vector2(0, 0));
    EXPECT_EQ(transform.WindowToScreen({430, 0}), Vector2(720, 1280));
    EXPECT_EQ(transform.WindowToScreen({0, 540}), Vector2(-140, 200));
    EXPECT_EQ(transform.ScreenToWindow({-140, 200}), Vector2(0, 540));
}

TEST_F(RendererTest, ASteadyFrameAllocatesNothing)
{
    AddImage(nullptr, {0, 0, 10, 10}).SetSortingOrder(1);
    AddImage(canvas, {0, 0, 10, 10}).Owner().Add<TextLabel>("Steady");
    // The first frames may still allocate, for example for buffers that later frames use again.
    Step(2);
    const std::size_t before = AllocationCount();
    Step();
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(RendererTest, AMissingOrDamagedResourceIsFatalAndNamed)
{
    const std::pair<std::string, const char*> cases[] = {
        {"Atlas/1x.index", nullptr},           {"Atlas/1x.index", "2048 9 1 far 4 4 9000 0 4 4 0"},
        {"Atlas/1x.pixels", "cut short"},      {"Fonts/Play-Bold.ttf", "no font"},
        {"Shaders/Test/Invert.frag", nullptr}, {"Shaders/Test/Invert.frag", "no shader"}};
    for (const auto& [file, content] : cases)
    {
        const TemporaryFolder resources;
        std::filesystem::copy(RAVELMOR_TEST_RESOURCE_DIR, resources.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(resources.Path() / file);
        // The stream is a temporary and closes at the end of its statement, so the content is on
        // disk before the engine starts.
        if (content != nullptr)
            std::ofstream(resources.Path() / file) << content;
        // This call is outside the check, so a damaged file must not fail at the start but when
        // something uses it: the label needs the font, the effect the shader and the step the
        // atlas.
        StartWith(resources.Path());

        const auto useEverything = [this] {
            canvas->Add<TextLabel>("Text");
            camera->Add<MaterialEffect>(Material::FromShader("Test/Invert"));
            Step();
        };
        // The message has to contain the file's name without its extension, such as "Invert", and
        // to keep to one line.
        EXPECT_THAT(useEverything, testing::ThrowsMessage<FatalException>(
                                       testing::AllOf(testing::HasSubstr(std::filesystem::path(file).stem().string()),
                                                      testing::Not(testing::HasSubstr("\n")))))
            << file;
    }
}

using SpriteTest = EngineTest;

TEST_F(SpriteTest, NamesAndLogicalSizesAreKnownWithoutAnyPixels)
{
    // Only the index is copied, so an attempt to read pixels or fonts would find nothing.
    const TemporaryFolder resources;
    std::filesystem::create_directory(resources.Path() / "Atlas");
    std::filesystem::copy(RAVELMOR_TEST_RESOURCE_DIR "/Atlas/1x.index", resources.Path() / "Atlas");
    host.resourcePath = resources.Path();
    RestartEngine();

    Sprite& frame = Sprite::Find("test/frame");
    SceneObject::Create("undrawn").Add<Image>(frame);
    Step();
    EXPECT_EQ(frame.Size(), Vector2(40, 30));
    EXPECT_EQ(Sprite::Find("Backdrops/blue").Size(), Vector2(50, 60));
    EXPECT_THAT(Sprite::FindAllUnder("test"), testing::ElementsAre(&frame, &Sprite::Find("test/quarters")));
    // A folder has to match by its whole name, so the beginning of one finds nothing.
    EXPECT_THAT(Sprite::FindAllUnder("tes"), testing::IsEmpty());
    EXPECT_THAT([] { Sprite::Find("test/none"); },
                testing::ThrowsMessage<KeyNotFoundException>(testing::HasSubstr("test/none")));
}

} // namespace

} // namespace Olvane::Testing
