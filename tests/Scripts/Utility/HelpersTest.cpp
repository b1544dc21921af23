/*
 * Checks the free helper functions for rounding, formatting, geometry and name search, with inputs
 * chosen at their edges: ties, extremes, coinciding points, null and empty lists.
 */
#include "Scripts/Utility/Helpers.h"
#include "Scripts/Game/Alien/Alien.h"
#include "tests/support/EngineTest.h"

#include <limits>

namespace Ravelmor::Helpers
{

namespace
{

using HelpersTest = Olvane::Testing::EngineTest;

static_assert(GetMemberName<&Alien::SpeedDelta>() == "SpeedDelta");

TEST_F(HelpersTest, HalvesRoundToTheEvenNeighbour)
{
    EXPECT_EQ(RoundVectorValues({2.5F, -3.5F, 0.49F}), Vector3(2, -4, 0));
}

TEST_F(HelpersTest, NumbersAndTimesAreFormatted)
{
    // The smallest 64-bit value has no positive counterpart, so it cannot be formatted by negating
    // it first. With no decimals 2500 is a tie between 2k and 3k and goes to the even one. 7200
    // seconds are 120 minutes, beyond the limit of 99, and so show as 99:59.
    const std::pair<std::string, std::string> cases[] = {
        {FormatInt(999), "999"},
        {FormatInt(-123456), "-123,456"},
        {FormatLong(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
        {FormatFloat(1234.5F), "1,234.50"},
        {FormatThousands(999, 1), "999"},
        {FormatThousands(1500, 1), "1.5k"},
        {FormatThousands(2500, 0), "2k"},
        {FormatThousands(1'350'000, 1), "1.4M"},
        {FormatLevelTime(125, 99), "2:05"},
        {FormatLevelTime(7200, 99), "99:59"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(HelpersTest, SegmentsMeetOnlyWithinBothOfTheirLengths)
{
    Vector2 point;
    EXPECT_TRUE(LineSegmentsIntersection({0, 0}, {4, 4}, {0, 2}, {4, -2}, point));
    EXPECT_EQ(point, Vector2(1, 1));

    // The lines still cross at (1, 1), but here the first segment begins beyond that point, and in
    // the next case the second one does. The last pair is parallel. A miss leaves the point at
    // zero.
    EXPECT_FALSE(LineSegmentsIntersection({2, 2}, {4, 4}, {0, 2}, {4, -2}, point));
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {4, 4}, {2, 0}, {4, -2}, point));
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {4, 4}, {0, 1}, {4, 5}, point));
    EXPECT_EQ(point, Vector2(0, 0));
}

TEST_F(HelpersTest, AliensAreMeasuredAgainstLinesAndClicks)
{
    std::vector<Ref<Alien>> aliens;
    for (const float x : {30.0F, -10.0F, 10.0F})
    {
        aliens.emplace_back(SceneObject::Create("Alien").Add<Alien>());
        aliens.back()->Owner().SetPosition({x, 3, 0});
    }

    // The aliens at -10 and 10 are equally far from the click, and the earlier in the list wins.
    EXPECT_EQ(GetClosestMoverToClick(aliens, {0, 0, 0}), aliens[1].Get());
    EXPECT_EQ(GetClosestMoverToClick({}, {0, 0, 0}), nullptr);
    // The alien at x = 30 lies far past both points, so the distance of 8 - 3 = 5 is to the
    // endless line, not to the segment.
    EXPECT_FLOAT_EQ(GetDistanceLineToPoint(Vector2(0, 8), Vector2(2, 8), aliens[0].Get()), 5);
    EXPECT_EQ(GetDistanceLineToPoint(Vector2(1, 1), Vector2(1, 1), aliens[0].Get()), -1);
    EXPECT_EQ(GetDistanceLineToPoint(Vector2(0, 0), Vector2(1, 1), nullptr), std::numeric_limits<float>::max());
    EXPECT_EQ(TakeLogged(LogType::Log, "GetDistanceLineToPoint with null object!"), 1);
}

TEST_F(HelpersTest, ChildrenAreSearchedDepthFirstByTrimmedName)
{
    SceneObject& root = SceneObject::Create("eye");
    SceneObject& deep = root.CreateChild("head").CreateChild(" eye ");
    root.CreateChild("eye");

    // The root bears the name too but is not a candidate. The grandchild wins over the direct
    // child because its branch comes first.
    EXPECT_EQ(GetSceneObjectInChildren(root, "eye"), &deep);
    EXPECT_EQ(GetSceneObjectInChildren(root, "tail"), nullptr);
}

} // namespace

} // namespace Ravelmor::Helpers
