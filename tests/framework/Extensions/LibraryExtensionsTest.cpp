#include "framework/Extensions/LibraryExtensions.h"

#include <gtest/gtest.h>

#include <climits>

namespace Olvane::Engine::LibraryExtensions
{
namespace
{

TEST(LibraryExtensionsTest, AnglesOfEitherSignAreReducedToOneTurn)
{
    for (const auto& [angle, reduced] : {std::pair{370, 10}, {-90, 270}, {-360, 0}, {720, 0}, {INT_MIN, 232}})
        EXPECT_EQ(ModAngle(angle), reduced) << angle;
}

TEST(LibraryExtensionsTest, OnlyALeadingLetterChangesCase)
{
    EXPECT_EQ(ToLowerFirstChar("ABC"), "aBC");
    EXPECT_EQ(ToUpperFirstChar("abc"), "Abc");
    for (const char* unchanged : {"", "1aB", "éÉ"})
    {
        EXPECT_EQ(ToLowerFirstChar(unchanged), unchanged);
        EXPECT_EQ(ToUpperFirstChar(unchanged), unchanged);
    }
}

} // namespace
} // namespace Olvane::Engine::LibraryExtensions
