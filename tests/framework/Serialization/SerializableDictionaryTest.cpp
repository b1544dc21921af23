/*
 * Checks how dictionaries travel through JSON as two parallel arrays, m_keys and m_values, paired
 * by index. The cases read over existing content, meet nulls among keys, texts and references, and
 * write values bare or wrapped. Entries keep their order of insertion, so the comparisons depend
 * on order as well as content.
 */
#include "framework/Serialization/Dictionaries.h"
#include "platform/Storage/DataFile.h"
#include "platform/Storage/Json.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Engine::Serialization
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

TEST(SerializableDictionaryTest, LoadsEvenArraysInOrderAndIgnoresAnyOthers)
{
    // The old entry tells a document that was ignored, which leaves it in place, from one that was
    // read and replaced it.
    const auto loaded = [](std::string_view json) {
        IntStringDictionary dictionary{{0, "old"}};
        DataFile::Parse("test", json).ReadInto(dictionary);
        return std::vector(dictionary.begin(), dictionary.end());
    };
    // Key 9 comes twice: the later value "c" wins, but the entry keeps its first place ahead of 2.
    EXPECT_THAT(loaded(R"({"m_keys": [9, 2, 9], "m_values": ["a", "b", "c"]})"),
                ElementsAre(Pair(9, "c"), Pair(2, "b")));
    EXPECT_THAT(loaded(R"({"m_keys": [], "m_values": []})"), ElementsAre());
    EXPECT_THAT(loaded(R"({"m_keys": [1], "m_values": ["a", "b"]})"), ElementsAre(Pair(0, "old")));
    EXPECT_THAT(loaded(R"({"m_keys": [1]})"), ElementsAre(Pair(0, "old")));
}

using AuthoredDictionaryTest = Testing::EngineTest;

TEST_F(AuthoredDictionaryTest, ANullKeyOrTextIsReportedWithTheFileAndTheKey)
{
    // Places count from zero, so a null in second position is reported as [1].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clips": {"m_keys": [1, null, 3], "m_values": ["a", "b", "c"]}})", "audio.json: clips.m_keys[1]"},
        {R"({"clips": {"m_keys": [1, 2, 3], "m_values": ["a", null, "c"]}})", "audio.json: clips.m_values[1]"},
    };
    for (const auto& [json, place] : cases)
        EXPECT_THAT([&] { DataFile::Parse("audio.json", json)["clips"].As<IntStringDictionary>(); },
                    testing::ThrowsMessage<DataException>(testing::HasSubstr(place)))
            << json;
}

TEST_F(AuthoredDictionaryTest, ANullReferenceKeepsItsPlace)
{
    // Unlike a null text, a null reference is a valid value: the entry stays, counts towards the 2
    // and is merely unset.
    const auto sprites = DataFile::Parse("sprites.json", R"({"m_keys": ["none", "basic"],
                                                             "m_values": [null, "aliens/basic"]})")
                             .As<StringSpriteDictionary>();

    EXPECT_EQ(sprites.Count(), 2);
    EXPECT_FALSE(sprites.At("none"));
    EXPECT_EQ(sprites.At("basic").Get(), &Sprite::Find("aliens/basic"));
}

TEST(SerializableDictionaryTest, WritesItsValuesBareOrWrapped)
{
    EXPECT_EQ(Json::Write(StringStringDictionary()), R"({"m_keys":[],"m_values":[]})");

    using Wrapped = SerializableDictionary<std::string, int, Storage<int>>;
    Wrapped wrapped{{"old", 0}};
    // Copying replaces "old" and accepts a dictionary with another storage; b stays ahead of a
    // because nothing sorts them.
    wrapped.CopyFrom(SerializableDictionary<std::string, int>{{"b", 1}, {"a", 2}});
    const std::string json = Json::Write(wrapped);
    EXPECT_EQ(json, R"({"m_keys":["b","a"],"m_values":[{"data":1},{"data":2}]})");
    EXPECT_EQ(Json::Read<Wrapped>(json)->At("a"), 2);
}

} // namespace
} // namespace Olvane::Engine::Serialization
