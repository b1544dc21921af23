/*
 * Pins down how the containers copy, compare and keep order. Tuple behaves like a shared
 * reference, TupleValue like a plain value, and OrderedDictionary keeps insertion order while its
 * key lookups stay correct.
 */
#include "framework/Containers/OrderedDictionary.h"
#include "framework/Containers/Tuple.h"
#include "framework/Containers/TupleValue.h"

#include <gmock/gmock.h>

namespace Olvane::Engine::Containers
{
namespace
{

TEST(TupleTest, CopiesShareTheirItemsAndOnlyCopiesAreEqual)
{
    using Five = Tuple<int, std::string, bool, float, int>;
    const Five original(1, "two");
    EXPECT_EQ(original.Item5(), 0);
    // Equal items are not enough: a separately built Tuple has its own storage and so is unequal.
    EXPECT_NE(original, Five(1, "two"));

    Five copy = original;
    copy.SetItem5(7);
    EXPECT_EQ(original.Item5(), 7);
    EXPECT_EQ(original, copy);
}

TEST(TupleTest, ValueTuplesAreCopiedAndComparedItemByItem)
{
    using Three = TupleValue<int, std::string, float>;
    const Three original(1, "two");
    EXPECT_EQ(original, Three(1, "two", 0.0F));

    Three copy = original;
    copy.SetItem2("other");
    EXPECT_EQ(original.Item2(), "two");
    EXPECT_NE(original, copy);
}

TEST(OrderedDictionaryTest, KeepsItsOrderAndItsLookupsThroughChanges)
{
    OrderedDictionary<std::string, int> dictionary{{"c", 1}, {"a", 2}, {"b", 3}};
    EXPECT_TRUE(dictionary.Remove("c"));
    EXPECT_FALSE(dictionary.Remove("c"));
    EXPECT_THROW(dictionary.At("c"), KeyNotFoundException);
    // A key added again goes to the end and does not regain its old place. Removing "c" also moved
    // "a" and "b" forward by one, so lookups that kept old positions would return wrong values.
    dictionary.Add("c", 4);
    EXPECT_THROW(dictionary.Add("a", 5), ArgumentException);

    EXPECT_THAT(dictionary.Keys(), testing::ElementsAre("a", "b", "c"));
    EXPECT_EQ(dictionary.At("a"), 2);
    EXPECT_EQ(dictionary.At("b"), 3);
}

} // namespace
} // namespace Olvane::Engine::Containers
