/*
 * Checks the stored form of a serializable dictionary: one array of keys and one of values,
 * matched by index. Writing must keep insertion order, reading must cope with arrays of unequal
 * length, and authored data files are held to a stricter rule that reports nulls.
 */
#include "framework/Containers/SerializableDictionary.h"
#include "platform/Storage/DataFile.h"
#include "platform/Storage/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Olvane::Engine
{
namespace
{

class WrappedCounts : public Containers::SerializableDictionary<std::string, int>
{
};

TEST(SerializableDictionaryWrapperTest, IsStoredAsTwoParallelArrays)
{
    // A default wrapper holds no dictionary at all, yet it is written as two empty arrays.
    EXPECT_EQ(WrappedCounts().Dictionary(), nullptr);
    EXPECT_EQ(Json::Write(WrappedCounts()), R"({"_keys":[],"_values":[]})");

    auto counts = WrappedCounts::CreateAndAssign<WrappedCounts>();
    counts.Dictionary()->Add("b", 1);
    counts.Dictionary()->Add("a", 2);
    // Written twice because a write must not add to what an earlier write left behind.
    for (int write = 0; write < 2; ++write)
        EXPECT_EQ(Json::Write(counts), R"({"_keys":["b","a"],"_values":[1,2]})");
}

TEST(SerializableDictionaryWrapperTest, LoadsThePairsThatExistAndALaterKeyWins)
{
    using Pairs = std::vector<std::pair<std::string, int>>;
    // Pairs stop at the shorter array. In the first case "a" is read as 1 and then overwritten by
    // 3, but it keeps its place ahead of "b".
    const std::pair<const char*, Pairs> cases[] = {
        {R"({"_keys": ["a", "b", "a"], "_values": [1, 2, 3]})", {{"a", 3}, {"b", 2}}},
        {R"({"_keys": ["a", "b"], "_values": [1]})", {{"a", 1}}},
        {R"({"_keys": ["a"], "_values": [1, 2]})", {{"a", 1}}},
        {R"({"_keys": ["a"]})", {}},
    };
    for (const auto& [text, pairs] : cases)
    {
        const WrappedCounts counts = Json::Read<WrappedCounts>(text).value();
        ASSERT_NE(counts.Dictionary(), nullptr) << text;
        EXPECT_EQ(Pairs(counts.Dictionary()->begin(), counts.Dictionary()->end()), pairs) << text;
    }
}

TEST(SerializableDictionaryWrapperTest, ANullInAuthoredArraysIsReportedAndShiftsNothing)
{
    // Dropping the null key would move "c" to index 1 and pair it with 2 instead of 3, so the load
    // fails and names the array and index.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_keys": ["a", null, "c"], "_values": [1, 2, 3]})", "counts.json: _keys[1]: expected a text"},
        {R"({"_keys": ["a", "b", "c"], "_values": [1, null, 3]})", "counts.json: _values[1]: expected a number"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { DataFile::Parse("counts.json", json).As<WrappedCounts>(); },
                    testing::ThrowsMessage<DataException>(testing::HasSubstr(message)))
            << json;
}

} // namespace
} // namespace Olvane::Engine
