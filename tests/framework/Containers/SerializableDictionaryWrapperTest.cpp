#include "framework/Containers/SerializableDictionary.h"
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
    EXPECT_EQ(WrappedCounts().Dictionary(), nullptr);
    EXPECT_EQ(Json::Write(WrappedCounts()), R"({"Keys":[],"Values":[]})");

    auto counts = WrappedCounts::CreateAndAssign<WrappedCounts>();
    counts.Dictionary()->Add("b", 1);
    counts.Dictionary()->Add("a", 2);
    for (int write = 0; write < 2; ++write)
        EXPECT_EQ(Json::Write(counts), R"({"Keys":["b","a"],"Values":[1,2]})");
}

TEST(SerializableDictionaryWrapperTest, LoadsThePairsThatExistAndALaterKeyWins)
{
    using Pairs = std::vector<std::pair<std::string, int>>;
    const std::pair<const char*, Pairs> cases[] = {
        {R"({"Keys": ["a", "b", "a"], "Values": [1, 2, 3]})", {{"a", 3}, {"b", 2}}},
        {R"({"Keys": ["a", "b"], "Values": [1]})", {{"a", 1}}},
        {R"({"Keys": ["a"], "Values": [1, 2]})", {{"a", 1}}},
        {R"({"Keys": ["a"]})", {}},
    };
    for (const auto& [text, pairs] : cases)
    {
        const WrappedCounts counts = Json::Read<WrappedCounts>(text).value();
        ASSERT_NE(counts.Dictionary(), nullptr) << text;
        EXPECT_EQ(Pairs(counts.Dictionary()->begin(), counts.Dictionary()->end()), pairs) << text;
    }
}

} // namespace
} // namespace Olvane::Engine
