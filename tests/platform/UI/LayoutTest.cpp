/*
 * Checks where rectangles under a 720 by 1280 canvas end up when anchors, pivots, sizes and group
 * layouts act on them. Apart from the first test, which goes through a Template, the trees are
 * built with AddRect, and PlaceOf reads back where a pivot lies in the world. Plain rectangles are
 * read straight after a change, whereas grids and columns are read only after a Step.
 */
#include "platform/Scene/Destroy.h"
#include "platform/Scene/Template.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/ColumnLayout.h"
#include "platform/UI/GridLayout.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRect.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Testing
{

namespace
{

class LayoutTest : public EngineTest
{
protected:
    LayoutTest() { canvas.Add<Canvas>(); }

    static LayoutRect& AddRect(SceneObject& parent, const RectLayout& layout = {})
    {
        return parent.CreateChild("rect").Add<LayoutRect>().Place(layout);
    }

    static Vector2 PlaceOf(const LayoutRect& rect) { return rect.Owner().Position(); }

    SceneObject& canvas = SceneObject::Create("canvas");
};

TEST_F(LayoutTest, PositionAndAnchoredPositionFollowEachOtherWhileBuiltAndInactive)
{
    const Template& corner = Template::Create("corner", [](SceneObject& root) {
        root.SetActive(false);
        root.Add<LayoutRect>().Place(RectLayout::At({1, 1}, {-20, -30}, {10, 10}));
    });
    // The instance is placed although its root is inactive: the top right corner at (720, 1280)
    // plus (-20, -30) gives (700, 1250).
    auto& rect = corner.Instantiate({.parent = &canvas}).Get<LayoutRect>();
    EXPECT_EQ(PlaceOf(rect), Vector2(700, 1250));

    rect.Owner().SetPosition({600, 1000, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-120, -280));
}

TEST_F(LayoutTest, DescendantsFollowAResize)
{
    LayoutRect& panel = AddRect(canvas, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0.5F, 1}});
    LayoutRect& inner = AddRect(panel.Owner(), RectLayout::Stretched({10, 10}));
    LayoutRect& foot = AddRect(inner.Owner(), RectLayout::At({1, 0}, {-5, 5}, {10, 10}));
    EXPECT_EQ(PlaceOf(foot), Vector2(705, 15));

    // The pivot is on the top edge, so the 200 units come off the bottom and the panel starts at
    // 200. The inner margin of 10 and the foot's own 5 then give 215.
    panel.SetSizeDelta({0, -200});
    EXPECT_EQ(PlaceOf(panel), Vector2(360, 1280));
    EXPECT_EQ(inner.Size(), Vector2(700, 1060));
    EXPECT_EQ(PlaceOf(foot), Vector2(705, 215));
    EXPECT_EQ(foot.AnchoredPosition(), Vector2(-5, 5));
}

TEST_F(LayoutTest, HitTestsRespectPivotRotationAndScale)
{
    LayoutRect& rect = AddRect(canvas, {.pivot = {0, 0}, .sizeDelta = {100, 10}});
    const auto& image = rect.Owner().Add<Image>();
    // A quarter turn about the pivot at (360, 640), at twice the size, makes the strip cover x 340
    // to 360 and y 640 to 840. The second point would be a hit if the rotation were ignored.
    rect.Owner().SetLocalRotation(90);
    rect.Owner().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(image.ContainsWorldPoint({345, 830}));
    EXPECT_FALSE(image.ContainsWorldPoint({365, 645}));

    rect.Owner().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(image.ContainsWorldPoint({360, 640}));
}

TEST_F(LayoutTest, AGridPlacesItsActiveChildrenAndNoticesChanges)
{
    LayoutRect& box = AddRect(canvas, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {250, 400}});
    auto& grid = box.Owner().Add<GridLayout>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, -10});
    grid.SetAlignment({0, 1});
    LayoutRect& first = AddRect(box.Owner());
    LayoutRect& second = AddRect(box.Owner());
    LayoutRect& third = AddRect(box.Owner());
    // Two columns need 210 of the 250 units and three would need 320. The negative spacing lets
    // rows overlap: 375 - (50 - 10) = 335.
    Step();
    EXPECT_EQ(second.Size(), Vector2(100, 50));
    EXPECT_EQ(PlaceOf(second), Vector2(160, 375));
    EXPECT_EQ(PlaceOf(third), Vector2(50, 335));

    box.SetSizeDelta({320, 400});
    Step();
    EXPECT_EQ(PlaceOf(third), Vector2(270, 375));

    first.Owner().SetActive(false);
    Step();
    EXPECT_EQ(PlaceOf(third), Vector2(160, 375));

    // Two rows for two active children make one column, 2 * 50 - 10 = 90 high. Centred on 200 it
    // starts at 245, so the lower cell's middle is at 180.
    grid.SetRowCount(2);
    grid.SetAlignment({0.5F, 0.5F});
    Step();
    EXPECT_EQ(PlaceOf(third), Vector2(160, 180));

    Destroy(&second.Owner());
    Step();
    EXPECT_EQ(PlaceOf(third), Vector2(160, 200));
}

TEST_F(LayoutTest, AColumnStacksItsActiveChildrenAroundItsMiddleAndClosesUpOverAHiddenOne)
{
    LayoutRect& box = AddRect(canvas, RectLayout::At({0, 0}, {200, 500}, {300, 600}));
    box.Owner().Add<ColumnLayout>().SetSpacing(10);
    LayoutRect& first = AddRect(box.Owner(), RectLayout::At({0, 1}, {40, -20}, {100, 40}));
    LayoutRect& second = AddRect(box.Owner(), {.pivot = {0, 0}, .sizeDelta = {60, 100}});
    LayoutRect& third = AddRect(box.Owner(), RectLayout::At({0.5F, 0.5F}, {0, 0}, {80, 20}));
    // The stack is 40 + 100 + 20 + 2 * 10 = 180 high around the middle at 500, so it starts at
    // 590. Anchors and offsets of the children have no say, but PlaceOf still reports each pivot,
    // which for the second child is its lower left corner.
    Step();
    EXPECT_EQ(PlaceOf(first), Vector2(200, 570));
    EXPECT_EQ(PlaceOf(second), Vector2(170, 440));
    EXPECT_EQ(PlaceOf(third), Vector2(200, 420));
    EXPECT_EQ(second.Size(), Vector2(60, 100));

    second.Owner().SetActive(false);
    Step();
    EXPECT_EQ(PlaceOf(first), Vector2(200, 515));
    EXPECT_EQ(PlaceOf(third), Vector2(200, 475));

    // The box grows about its middle, which stays at 500. The stack is now 110 high, from 555 down
    // to 445, and the third child's middle comes out at 475 again.
    box.SetSizeDelta({300, 800});
    third.SetSizeDelta({80, 60});
    Step();
    EXPECT_EQ(PlaceOf(first), Vector2(200, 535));
    EXPECT_EQ(PlaceOf(third), Vector2(200, 475));
}

} // namespace

} // namespace Olvane::Testing
