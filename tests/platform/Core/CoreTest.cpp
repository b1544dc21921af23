/*
 * Checks the basic services that the rest of the engine builds on: the clock, the logical screen
 * size, random numbers, number parsing and type names. The tests that need a running engine use
 * its fixture and restart it to see what is reset, while the others call plain functions. Many of
 * the inputs are extremes, where an overflow or a NaN must not get through.
 */
#include "platform/Core/Numbers.h"
#include "platform/Core/Random.h"
#include "platform/Core/Time.h"
#include "platform/Core/Type.h"
#include "tests/support/EngineTest.h"

#include <climits>
#include <set>

namespace Olvane::Testing
{
namespace
{

using CoreTest = EngineTest;

TEST_F(CoreTest, AStallIsCappedAndTheScaleAppliesFromTheNextFrame)
{
    Step(1, 3.0);
    Time::SetScale(0.5F);
    EXPECT_FLOAT_EQ(Time::FrameTime(), Time::MaxFrameTime);

    Step(1, 0.04);
    EXPECT_FLOAT_EQ(Time::FrameTime(), 0.02F);
    EXPECT_FLOAT_EQ(Time::UnscaledFrameTime(), 0.04F);
    // The stall counts as the cap of 0.1 and the next frame as 0.04 x 0.5 = 0.02, while the real
    // time keeps the full 3.04.
    EXPECT_FLOAT_EQ(Time::ScaledClock(), 0.12F);
    EXPECT_DOUBLE_EQ(Time::RealTime(), 3.04);
}

TEST_F(CoreTest, EachEngineStartsFromACleanSlate)
{
    const float firstDraw = Random().Value();
    Time::SetScale(0);
    Step(3);

    RestartEngine();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Random().Value(), firstDraw);
}

TEST_F(CoreTest, TheLogicalScreenGrowsAlongOneAxisWithinItsLimits)
{
    // A width of 1080 is 1.5 x 720, which turns 2160 into 1440. By the same rule 500 x 3000 would
    // need a height of 4320 and stops at 1680. A height of 2048 is 1.6 x 1280, which turns 1536
    // into 960. The landscape display gets the base size and not a widened one.
    const std::pair<Vector2, Vector2> cases[] = {{{1080, 1920}, {720, 1280}},
                                                 {{1080, 2160}, {720, 1440}},
                                                 {{500, 3000}, {720, 1680}},
                                                 {{1536, 2048}, {960, 1280}},
                                                 {{1920, 1080}, {720, 1280}}};
    for (const auto& [display, screen] : cases)
    {
        host.displaySize = display;
        RestartEngine();
        EXPECT_EQ(Application::Current().ScreenSize(), screen) << display.x << " x " << display.y;
    }
}

TEST(RandomTest, RangesCoverTheirEndsAndSurviveExtremes)
{
    RandomGenerator random(5);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw)
    {
        // The upper end is left out for whole numbers. The fixed seed makes the 200 draws
        // repeatable.
        drawn.insert(random.Range(-1, 2));
        EXPECT_THAT(random.Range(3.0F, -2.0F), testing::AllOf(testing::Ge(-2), testing::Le(3)));
        // This range is 6e38 wide, beyond the largest float of about 3.4e38, so a plain difference
        // of its ends would be infinite.
        EXPECT_TRUE(std::isfinite(random.Range(-3e38F, 3e38F)));
        EXPECT_LE(glm::length(random.PointInUnitCircle()), 1.0001F);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(NumbersTest, OutsideNumbersAreParsedStrictlyAndSaturate)
{
    EXPECT_EQ(ParseInt(" +12\t"), 12);
    EXPECT_EQ(ParseFloat("-1.5e2 "), -150.0F);
    for (const char* bad : {"", " ", "+-1", "1x", "1 2", "1.0", "2147483648"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"", "nan", "inf", "1e99", "1,5", "0x10"})
        EXPECT_FALSE(ParseFloat(bad)) << bad;

    EXPECT_EQ(SaturateToInt(-2.9), -2);
    EXPECT_EQ(SaturateToInt(1e30), INT_MAX);
    EXPECT_EQ(SaturateToInt(NAN), 0);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
}

TEST(TypeTest, KnowsItsNamesAndItsBases)
{
    EXPECT_EQ(Type::Of<Time>().FullName(), "Olvane.Platform.Time");
    EXPECT_EQ(Type::Of<Event<Time>>().ShortName(), "Event<Olvane.Platform.Time>");

    struct Mixed : EventBase, KeyNotFoundException
    {
    };
    EXPECT_TRUE(Type::Of<Mixed>().IsSubclassOf(Type::Of<std::exception>()));
    // The relation is strict: a type does not count as its own subclass.
    EXPECT_FALSE(Type::Of<Mixed>().IsSubclassOf(Type::Of<Mixed>()));
    EXPECT_FALSE(Type::Of<Exception>().IsSubclassOf(Type::Of<Mixed>()));
}

} // namespace
} // namespace Olvane::Testing
