/*
 * Formats times and vectors as plain value tests, while the clamp overloads and the gizmo plane
 * run under the engine fixture. The plane test turns debug drawing on and then looks only at the
 * lines added by each call.
 */
#include "framework/Helpers/EngineHelpers.h"
#include "framework/Helpers/Formatting.h"
#include "platform/Graphics/DebugDraw.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Engine
{
namespace
{

TEST(FormattingTest, AUnitRunsOverWhenTheFormatLacksTheLargerOne)
{
    // Without an hour field the minutes take the surplus, so 3725 seconds give "62:05" instead of
    // "01:02:05". Each "s" is replaced wherever it stands, which turns "secs" into "7ec7".
    const std::tuple<int, const char*, const char*> cases[] = {
        {125, "mm:ss", "02:05"},        {125, "m:ss", "2:05"},    {125, "ss", "125"},
        {3725, "hh:mm:ss", "01:02:05"}, {3725, "mm:ss", "62:05"}, {90061, "hh:mm:ss", "01:01:01"},
        {3725, "h:m:s", "1:2:5"},       {7, "secs", "7ec7"},      {-5, "ss", "-05"},
    };
    for (const auto& [seconds, format, text] : cases)
        EXPECT_EQ(Formatting::TimeF(seconds, format), text);
}

TEST(FormattingTest, VectorsTakeTheShortestFormOfEachFloat)
{
    EXPECT_EQ(Formatting::Vector2F({1, 0.1F}), "1, 0.1");
    EXPECT_EQ(Formatting::Vector3F({-2.5F, 0, 300}), "-2.5, 0, 300");
}

using EngineHelpersTest = Testing::EngineTest;

TEST_F(EngineHelpersTest, TheTwoClampsDisagreeOnlyOnInvertedBounds)
{
    const Vector3 source(-4, 9, 5);

    EXPECT_EQ(EngineHelpers::Clamp(source, Vector3(0, 0, 10), Vector3(1, 2, 3)), Vector3(0, 2, 3));
    // The z bounds are inverted here, with minimum 10 and maximum 3. For z = 5 the first overload
    // ends at 3, the second at 10.
    EXPECT_EQ(EngineHelpers::Clamp(source, Vector2(0, 1), Vector2(0, 2), Vector2(10, 3)), Vector3(0, 2, 10));
}

TEST_F(EngineHelpersTest, TheGizmoPlaneIsASquareAcrossItsNormalWhicheverWayItFaces)
{
    const Vector3 position(10, 20, 30);
    DebugDraw::SetShown(true);
    for (const Vector3& normal : {Vector3(3, 4, 0), Vector3(0, 0, 5), Vector3(0, 0, -5)})
    {
        const std::size_t drawnBefore = DebugDraw::Lines().size();
        EngineHelpers::DrawGizmoPlane(position, normal);
        const auto lines = DebugDraw::Lines().subspan(drawnBefore);

        ASSERT_EQ(lines.size(), 7U);
        for (const DebugLine& line : lines.first(6))
        {
            EXPECT_NEAR(glm::distance(line.from, position), 5, 0.001);
            EXPECT_NEAR(glm::dot(line.from - position, normal), 0, 0.001);
        }
        // Four corners at distance 5 from the centre make sides of 5 times the root of 2, which is
        // the root of 50.
        for (const DebugLine& edge : lines.subspan(2, 4))
            EXPECT_NEAR(glm::distance(edge.from, edge.to), std::sqrt(50), 0.001);
        EXPECT_EQ(lines.back().to, position + normal);
    }
}

} // namespace
} // namespace Olvane::Engine
