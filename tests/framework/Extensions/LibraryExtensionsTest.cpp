/*
 * Table-driven checks of two small helpers: reducing an angle to the range 0 to 359, and changing
 * the case of the first letter of UTF-8 text.
 */
#include "framework/Extensions/LibraryExtensions.h"

#include <gtest/gtest.h>

#include <climits>

namespace Olvane::Engine::LibraryExtensions
{
namespace
{

TEST(LibraryExtensionsTest, AnglesOfEitherSignAreReducedToOneTurn)
{
    // INT_MIN leaves a remainder of -128 when divided by 360, and adding one turn gives 232. It
    // cannot be negated first, as that would overflow.
    for (const auto& [angle, reduced] : {std::pair{370, 10}, {-90, 270}, {-360, 0}, {720, 0}, {INT_MIN, 232}})
        EXPECT_EQ(ModAngle(angle), reduced) << angle;
}

TEST(LibraryExtensionsTest, OnlyALeadingLetterChangesCaseInAnyScript)
{
    struct Case
    {
        const char* text;
        const char* lowered;
        const char* raised;
    };
    // Covers letters of more than one byte, a capital shorter than its small letter (ı to I), ß,
    // which has no single-letter capital in the standard mapping, and malformed bytes, which must
    // come back untouched.
    const Case cases[] = {
        {"ABC", "aBC", "ABC"},    {"abc", "abc", "Abc"},
        {"a", "a", "A"},          {"École", "école", "École"},
        {"été", "été", "Été"},    {"ωμέγα", "ωμέγα", "Ωμέγα"},
        {"ıx", "ıx", "Ix"},       {"", "", ""},
        {"1aB", "1aB", "1aB"},    {"ß", "ß", "ß"},
        {"\xC3", "\xC3", "\xC3"}, {"\xFF\xFE", "\xFF\xFE", "\xFF\xFE"},
    };
    for (const auto& [text, lowered, raised] : cases)
    {
        EXPECT_EQ(ToLowerFirstChar(text), lowered) << text;
        EXPECT_EQ(ToUpperFirstChar(text), raised) << text;
    }
}

} // namespace
} // namespace Olvane::Engine::LibraryExtensions
