/*
 * Draws sprites and compares single pixels with expected colours to check size, flashing, sliced
 * borders and partial fills. The y axis points up, so the larger y belongs to the top row. Sample
 * points lie close to either side of an edge, which makes a shift of a few pixels visible.
 */
#include "tests/platform/Graphics/DrawingTest.h"

namespace Olvane::Testing
{

namespace
{

using ImageTest = DrawingTest;

TEST_F(ImageTest, WithoutARectangleItHasItsSpritesSizeAndFlashesWithinItsShape)
{
    // The object has no rectangle, so the sprite's own size counts: centred on 100 it covers 80 to
    // 119, and the pixels at 79 and 120 stay black.
    SceneObject& object = SceneObject::Create("sprite");
    object.SetPosition({100, 100, 0});
    auto& image = object.Add<Image>(Sprite::Find("test/quarters"));
    ExpectPixels(
        {{80, 119, Red}, {119, 119, Green}, {80, 80, Blue}, {119, 80, Grey}, {79, 80, Black}, {80, 120, Black}});

    image.SetFlash(1);
    // A second image in the same picture keeps its blue, so the flash must not carry over to it.
    AddImage(nullptr, {0, 0, 10, 10}, White, &Sprite::Find("Backdrops/blue"));
    ExpectPixels({{90, 110, White}, {110, 90, Grey}, {5, 5, Blue}});
}

TEST_F(ImageTest, SlicesKeepTheirBordersAlsoWhenFilledOrSqueezed)
{
    Image& image = AddImage(canvas, {100, 100, 400, 200}, White, &Sprite::Find("test/frame"));
    // The red edge is equally thick on the long and the short side, because the borders keep their
    // size while the middle stretches.
    image.SetBorders(SliceBorders::All(12));
    ExpectPixels({{108, 200, Red}, {111, 200, Green}, {300, 291, Red}, {300, 288, Green}, {491, 108, Red}});

    // Half of the 400 pixels ends at x = 300. The fill cuts the image there and does not squeeze
    // it, so the left border is unchanged.
    image.SetFillAmount(0.5F);
    ExpectPixels({{108, 200, Red}, {299, 200, Green}, {300, 200, Black}});

    image.SetFillAmount(1);
    // A width of 12 has no room for two borders of 12, so they shrink. The rectangle stays centred
    // on 300 and covers 294 to 305.
    image.Owner().Get<LayoutRect>().SetSizeDelta({12, 200});
    ExpectPixels({{293, 200, Black}, {294, 200, Red}, {305, 200, Red}, {306, 200, Black}});
}

TEST_F(ImageTest, FillsUncoverTheSpriteInTheirDirection)
{
    struct Case
    {
        FillDirection direction;
        float amount;
        Color topLeft, topRight, bottomLeft, bottomRight;
    };
    // The circular fills start at the top middle. Clockwise, the corners lie at 0.125, 0.375 and
    // 0.625 of a turn, so 0.13 reaches the top right, and the bottom left appears between 0.62 and
    // 0.63. The amount 7 counts as full.
    const Case cases[] = {{FillDirection::Rightward, 0.5F, Red, Black, Blue, Black},
                          {FillDirection::Upward, 0.5F, Black, Black, Blue, Grey},
                          {FillDirection::Clockwise, 0, Black, Black, Black, Black},
                          {FillDirection::Clockwise, 0.13F, Black, Green, Black, Black},
                          {FillDirection::Clockwise, 0.62F, Black, Green, Black, Grey},
                          {FillDirection::Clockwise, 0.63F, Black, Green, Blue, Grey},
                          {FillDirection::CounterClockwise, 0.5F, Red, Black, Blue, Black},
                          {FillDirection::CounterClockwise, 7, Red, Green, Blue, Grey}};
    Image& image = AddImage(canvas, {0, 0, 200, 200}, White, &Sprite::Find("test/quarters"));
    for (const Case& test : cases)
    {
        // The index of the case is added to failure messages, since the cases share the same
        // checks.
        SCOPED_TRACE(&test - cases);
        image.SetFillDirection(test.direction);
        image.SetFillAmount(test.amount);
        ExpectPixels(
            {{2, 197, test.topLeft}, {197, 197, test.topRight}, {2, 2, test.bottomLeft}, {197, 2, test.bottomRight}});
    }
}

} // namespace

} // namespace Olvane::Testing
