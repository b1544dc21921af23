/*
 * Turns records into JSON and back along two paths that share each record's Serialize method. Json
 * handles stored text and forgives missing, null and unknown entries, while DataFile handles
 * written data files, accepts names for enums and colours, and reports mistakes with file and key.
 * Both leave a field at its present value when the text does not mention it.
 */
#include "platform/Storage/Json.h"
#include "platform/Graphics/Sprite.h"
#include "platform/Storage/DataFile.h"
#include "tests/support/EngineTest.h"

#include <map>

namespace Olvane::Testing
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Hull
{
    Light,
    // The gap shows that the number itself is stored and not the position in the list.
    Heavy = 2
};

struct Gun
{
    float damage = 5;

    // The same call writes the field or reads it, depending on the archive, so the two directions
    // cannot drift apart.
    void Serialize(Archive& archive) { archive.Field("Damage", damage); }
    bool operator==(const Gun&) const = default;
};

// Several defaults differ from zero, so a field that was left alone can be told from one that was
// read as zero.
struct Ship
{
    std::string name = "unnamed";
    int crew = 3;
    bool isArmed = false;
    Hull hull = Hull::Light;
    // The default is a value, so a stored null, which empties it, differs from a missing key,
    // which leaves 1.
    std::optional<double> range = 1;
    Gun gun;
    std::vector<Gun> spares;
    std::map<std::string, Gun> turrets;
    Vector2 home;
    Color paint;
    Ref<Sprite> picture;
    std::vector<Ship> escorts;

    // Keys are written in the order of these calls, and the expected text of the writing test
    // depends on it.
    void Serialize(Archive& archive)
    {
        archive.Field("Name", name);
        archive.Field("Crew", crew);
        archive.Field("IsArmed", isArmed);
        archive.Field("Hull", hull);
        archive.Field("Range", range);
        archive.Field("Gun", gun);
        archive.Field("Spares", spares);
        archive.Field("Turrets", turrets);
        archive.Field("Home", home);
        archive.Field("Paint", paint);
        archive.Field("Picture", picture);
        archive.Field("Escorts", escorts);
    }

    // Being defaulted, it takes in new members by itself, so the round trip also notices a field
    // that was forgotten in Serialize.
    bool operator==(const Ship&) const = default;
};

std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    for (int time = 0; time < times; ++time)
        repeated += text;
    return repeated;
}

using JsonTest = EngineTest;
using DataFileTest = EngineTest;

TEST_F(JsonTest, ARecordIsWrittenCompactlyAndReadBackEqual)
{
    // The crew is the smallest int, written as a subtraction because the literal 2147483648 does
    // not fit an int.
    const Ship ship{.name = "Zoë \"7\"",
                    .crew = -2147483647 - 1,
                    .isArmed = true,
                    .hull = Hull::Heavy,
                    .range = std::nullopt,
                    .gun = {0.1F},
                    .spares = {{1.5F}},
                    .turrets = {{"aft", {std::numeric_limits<float>::max()}}},
                    .home = {1, -2},
                    .paint = {1, 0.5F, 0, 1},
                    .picture = Sprite::Find("aliens/basic")};

    // A float is written with just enough digits to read back the same, so 0.1F gives 0.1. Whole
    // numbers keep their ".0", and an enum is written as its number.
    EXPECT_EQ(Json::Write(ship),
              R"({"Name":"Zoë \"7\"","Crew":-2147483648,"IsArmed":true,"Hull":2,"Range":null,"Gun":{"Damage":0.1},)"
              R"("Spares":[{"Damage":1.5}],"Turrets":{"aft":{"Damage":3.4028235e+38}},"Home":[1.0,-2.0],)"
              R"("Paint":[1.0,0.5,0.0,1.0],"Picture":"aliens/basic","Escorts":[]})");
    EXPECT_EQ(Json::Read<Ship>(Json::Write(ship)), ship);
    EXPECT_EQ(Json::Write(ship.gun, Json::Layout::Indented), "{\n  \"Damage\": 0.1\n}");
}

TEST_F(JsonTest, WhatIsMissingNullOrUnknownIsForgiven)
{
    // A null keeps the default of a field but is dropped from a list or map: [null,{}] becomes one
    // default gun, and the turrets stay empty. The byte order mark in front is skipped.
    const auto ship = Json::Read<Ship>("\xEF\xBB\xBF"
                                       R"({"Name":null,"Gun":null,"Spares":[null,{}],"Turrets":{"aft":null},
                                           "Hull":77,"Retired":[1]})");

    // A number without an enumerator is kept as it is.
    EXPECT_EQ(ship, (Ship{.hull = static_cast<Hull>(77), .spares = {{}}}));
    EXPECT_EQ(Json::Read<int>("null"), std::nullopt);
}

TEST_F(JsonTest, StoredTextThatDoesNotFitThrows)
{
    // Several numbers lie just past a limit: 2147483648 is one more than an int holds, and 1e39
    // fits a double but not a float. The two nested texts must be refused by depth before they
    // exhaust the stack, the second through a field that Ship really reads.
    const std::string cases[] = {
        "",
        R"({"Crew":3)",
        "[]",
        R"({"Crew":"3"})",
        R"({"Crew":1.5})",
        R"({"Crew":2147483648})",
        R"({"Crew":18446744073709551615})",
        R"({"Hull":1e10})",
        R"({"Hull":"Heavy"})",
        R"({"IsArmed":1})",
        R"({"Range":1e999})",
        R"({"Gun":{"Damage":1e39}})",
        R"({"Spares":{}})",
        R"({"Turrets":[]})",
        R"({"Home":[1,null]})",
        "{\"Name\":\"\xFF\"}",
        Repeated("[", 100000) + Repeated("]", 100000),
        Repeated(R"({"Escorts":[)", 50000) + Repeated("]}", 50000),
    };
    // The message is cut to 40 characters because the nested texts run to hundreds of thousands.
    for (const std::string& text : cases)
        EXPECT_THROW(Json::Read<Ship>(text), DataException) << text.substr(0, 40);
}

TEST_F(JsonTest, WhatJsonCannotHoldIsReplaced)
{
    // Bytes that are not UTF-8 become the replacement character, and since JSON has no infinity or
    // NaN, both become null.
    EXPECT_EQ(Json::Write("a\xFF"), "\"a\uFFFD\"");
    EXPECT_EQ(Json::Write(std::vector{std::numeric_limits<float>::infinity(), std::nanf("")}), "[null,null]");
    EXPECT_EQ(Json::Write(AnyValue()), "null");
}

TEST_F(JsonTest, ErasedValuesKeepTheirType)
{
    // The type is given at run time and stays with the value. Asking for another type throws
    // instead of converting.
    const AnyValue list = Json::Read(ValueType::Of<std::vector<int>>(), "[1,2]");

    EXPECT_THAT(list.As<std::vector<int>>(), ElementsAre(1, 2));
    EXPECT_EQ(Json::Write(list), "[1,2]");
    EXPECT_THROW(list.As<int>(), ArgumentException);
}

TEST_F(JsonTest, CallbacksAndOverridesRunOnTheRealClass)
{
    struct Base
    {
        virtual ~Base() = default;
        virtual void Serialize(Archive& archive) { archive.Field("Stored", stored); }
        // Runs before the fields are written, so the live value 4 shows up under "Stored".
        void OnBeforeSerialize() { stored = live; }
        void OnAfterDeserialize() { live = stored; }

        int live = 0;
        int stored = 0;
    };
    struct Derived : Base
    {
        void Serialize(Archive& archive) override
        {
            Base::Serialize(archive);
            archive.Field("Live", live);
        }
    };

    Derived derived;
    derived.live = 4;

    // The static type is Base, yet the override in Derived adds "Live". When reading, the callback
    // comes after the fields, so 9 reaches the live member.
    EXPECT_EQ(Json::Write<Base>(derived), R"({"Stored":4,"Live":4})");
    EXPECT_EQ(Json::Read<Base>(R"({"Stored":9})")->live, 9);
}

TEST_F(DataFileTest, SectionsFillOnlyWhatTheyName)
{
    // Unlike stored JSON, a data file names its enumerators. The last colour pair is the opacity:
    // hexadecimal 33 is 51, and 51 / 255 is 0.2.
    const DataNode file = DataFile::Parse("ships", R"({"fleet": [{}, {"Hull": "Heavy", "Paint": "#FF000033"}]})");
    Ship ship{.crew = 8};

    // Crew is absent from the section, so it stays at 8 and does not fall back to the default of
    // 3.
    file["fleet"][1].ReadInto(ship);

    EXPECT_EQ(ship, (Ship{.crew = 8, .hull = Hull::Heavy, .paint = {1, 0, 0, 0.2F}}));
    EXPECT_THAT(file.Keys(), ElementsAre("fleet"));
    EXPECT_EQ(file["fleet"].Elements().size(), 2U);
    EXPECT_FALSE(file["fleet"][0].Has("Hull"));
}

TEST_F(DataFileTest, AMistakeNamesTheFileAndTheKey)
{
    // Here null elements, unknown keys and enum numbers are mistakes, although Json::Read lets
    // them pass. The path counts list elements from zero, as in a.Spares[1].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": {"Spares": [{}, {"Damage": 1, "Damge": 2}]}})", "ships.json: a.Spares[1].Damge: unknown key"},
        {R"({"a": {"Crew": "many"}})", "ships.json: a.Crew: expected a number"},
        {R"({"a": {"Hull": "Medium"}})", "ships.json: a.Hull: expected one of Light, Heavy"},
        {R"({"a": {"Hull": 1}})", "ships.json: a.Hull: expected one of Light, Heavy"},
        {R"({"a": {"Paint": "#12345G"}})", "ships.json: a.Paint: expected a colour"},
        {R"({"a": {"Home": [1]}})", "ships.json: a.Home: expected 2 numbers"},
        {R"({"a": {"Picture": "nothing"}})", "ships.json: a.Picture: there is no resource 'nothing'"},
        {R"({"a": {"Spares": [{}, null, {}]}})", "ships.json: a.Spares[1]: expected an object"},
        {R"({"a": {"Turrets": {"aft": null}}})", "ships.json: a.Turrets.aft: expected an object"},
        {R"({"a": {"Crew": 1, "Crew": 2}})", "ships.json: the key 'Crew' is repeated"},
        {R"({"b": {}})", "ships.json: the key 'a' is missing"},
        {"{\n\"a\" {}}", "ships.json: parse error at line 2"},
    };
    // The lambda covers parsing, the lookup of "a" and the conversion, because the mistakes
    // surface at different steps.
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { DataFile::Parse("ships.json", mistake.first)["a"].As<Ship>(); },
                    ThrowsMessage<DataException>(HasSubstr(mistake.second)));
}

TEST_F(DataFileTest, BuiltInFilesAreFoundByPath)
{
    EXPECT_TRUE(DataFile::Load("Data/audio").Has("EffectClipLibrary"));
    // The extension is added to the path, so the message names the full file. A missing built-in
    // file is fatal, not a data error.
    EXPECT_THAT([] { DataFile::Load("Data/none"); }, ThrowsMessage<FatalException>(HasSubstr("Data/none.json")));
}

} // namespace
} // namespace Olvane::Testing
