#include "framework/Modules/PrefsStorage.h"

#include "framework/Helpers/NotInitializedException.h"
#include "framework/Serialization/SerializePrefsAttribute.h"
#include "platform/Storage/Preferences.h"
#include "tests/framework/FrameworkTest.h"

namespace Olvane::Engine
{
namespace
{

using PrefsStorageTest = FrameworkTest;
using Serialization::SerializePrefsAttribute;

std::optional<std::string> StoredText(const std::string& key)
{
    return Preferences::Current().Get(key);
}

PrefsStorage& CreateBarePrefs()
{
    return SceneObject::Create("Prefs").Add<PrefsStorage>();
}

class MarkedOptions : public SceneComponent
{
public:
    float Volume = 9;
    std::optional<std::string> Nickname = "unloaded";
    int Unmarked = 9;

    static std::string& Motto() { return PerEngine<std::string>(); }

    int Lives() const { return _lives; }
    void SetLives(int lives) { _lives = lives; }

    static void Describe(TypeDescription& type)
    {
        type.AddMark(SerializePrefsAttribute());
        type.AddField("Volume", &MarkedOptions::Volume, SerializePrefsAttribute("volume", AnyValue(0.5F)));
        type.AddField("Nickname", &MarkedOptions::Nickname, SerializePrefsAttribute("nickname"));
        type.AddField("Unmarked", &MarkedOptions::Unmarked);
        type.AddField("Motto", &MarkedOptions::Motto, SerializePrefsAttribute("motto"));
        type.AddProperty("Lives", &MarkedOptions::Lives, &MarkedOptions::SetLives, SerializePrefsAttribute());
    }

private:
    int _lives = 9;
};

class DerivedOptions : public MarkedOptions
{
};

struct Profile : DataAsset
{
    std::string Id = "unloaded";

    static void Describe(TypeDescription& type) { type.AddField("Id", &Profile::Id, SerializePrefsAttribute("game")); }
};

/// Only its member is marked, so a scan of its assembly passes it by.
struct Unlisted : SceneComponent
{
    int Count = 0;

    static void Describe(TypeDescription& type) { type.AddField("Count", &Unlisted::Count, SerializePrefsAttribute()); }
};

TEST_F(PrefsStorageTest, ValuesAndTheKeyListSurviveARestartPlainOrEnciphered)
{
    for (const bool enciphered : {false, true})
    {
        isProduction = enciphered;
        Reboot();
        EXPECT_TRUE(prefs->GetValue("flag", true));
        EXPECT_TRUE(prefs->SetValue("flag", false));
        prefs->SetValue("names", std::vector<std::string>{"Zoë", ""});
        prefs->SetValue("flag", false);
        prefs->Save();
        EXPECT_EQ(StoredText("flag") == "false", !enciphered);

        Reboot();
        EXPECT_FALSE(prefs->GetValue("flag", true));
        EXPECT_THAT(prefs->GetValue<std::vector<std::string>>("names"), ElementsAre("Zoë", ""));
        EXPECT_THAT(prefs->GetAllKeys(), ElementsAre("flag", "names"));

        prefs->Save();
        prefs->DeleteAll();
        EXPECT_FALSE(prefs->HasKey("flag") || StoredText("flag") || StoredText(PrefsStorage::AllKeysKey));
        EXPECT_THAT(logged, IsEmpty());
    }
}

TEST_F(PrefsStorageTest, SaveWritesToTheDiskAndSetValueDoesNot)
{
    Boot();
    const auto onDisk = [&] { return Preferences(storeFolder.Path() / host.preferencesFileName).Get("score"); };
    prefs->SetValue("score", 5);
    EXPECT_EQ(onDisk(), std::nullopt);
    prefs->Save();
    EXPECT_EQ(onDisk(), "5");
}

TEST_F(PrefsStorageTest, AValueOfTheOtherKindOfBuildIsReportedKeptAndAnsweredWithTheDefault)
{
    isProduction = true;
    Boot();
    prefs->SkipEncryptionOnKeys({"plain"});
    prefs->SetValue("plain", 1234);
    prefs->SetValue("secret", 1234);
    EXPECT_EQ(prefs->GetValue("plain", 7), 1234);

    prefs->SkipEncryptionOnKeys({"secret"});
    EXPECT_EQ(prefs->GetValue("plain", 7), 7);
    ASSERT_EQ(logged.size(), 3U);
    EXPECT_EQ(logged[0].text, "PrefsStorage: Possibly non-encrypted values found.");
    EXPECT_EQ(TakeLogged(LogType::Exception), 1);
    EXPECT_EQ(StoredText("plain"), "1234");

    EXPECT_EQ(prefs->GetValue("secret", 7), 7);
    EXPECT_EQ(TakeLogged(LogType::Exception), 1);
}

TEST_F(PrefsStorageTest, NothingAndTheEmptyTextReadAsTheDefaultWithoutAWord)
{
    Boot();
    EXPECT_TRUE(prefs->SetValue("nothing", AnyValue()));
    Preferences::Current().Set("empty", "");
    EXPECT_EQ(prefs->GetValue<std::string>("nothing", "default"), "default");
    EXPECT_EQ(prefs->GetValue<std::string>("empty", "default"), "default");
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(PrefsStorageTest, AValueWithoutATextIsNotStored)
{
    struct Mute : SampleSerializer
    {
        std::optional<std::string> Serialize(const AnyValue&) override { return {}; }
    };
    PrefsStorage& storage = CreateBarePrefs();
    storage.Initialize({}, std::make_shared<Mute>(), true);
    EXPECT_FALSE(storage.SetValue("key", 1));
    EXPECT_FALSE(storage.HasKey("key") || StoredText("key"));
}

TEST_F(PrefsStorageTest, IsUnusableUntilItHasASerializer)
{
    PrefsStorage& storage = CreateBarePrefs();
    storage.Initialized.Subscribe([&] { Journal::Note(storage.GetValue<std::string>("key", "ready")); });
    EXPECT_THAT([&] { storage.Initialize("id", nullptr, false); }, RefusesArgument("serializer"));
    EXPECT_THROW(storage.GetValue("key", 0), NotInitializedException);
    EXPECT_THROW(storage.SetValue("key", 0), NotInitializedException);
    EXPECT_THROW(storage.Save(), NotInitializedException);
    EXPECT_THROW(storage.DeleteAll(), NotInitializedException);
    EXPECT_THROW(storage.GetAllKeys(), NotInitializedException);

    storage.Initialize("id", std::make_shared<SampleSerializer>(), false);
    EXPECT_THAT(Journal::Take(), ElementsAre("ready"));
    EXPECT_THAT([&] { storage.GetValue(ValueType(), "key"); }, RefusesArgument("type"));
}

TEST_F(PrefsStorageTest, KeysTakeTheIdIfThereIsOneAndTheRunTimeClass)
{
    PrefsStorage& storage = CreateBarePrefs();
    const SampleState state;
    EXPECT_EQ(storage.GetTypePrefixedKey<SampleGame>("Key"), "SampleGame.Key");
    storage.Initialize("", std::make_shared<SampleSerializer>(), false);
    EXPECT_EQ(storage.GetTypePrefixedKey<SampleGame>("Key"), ".SampleGame.Key");
    storage.Initialize("a.b", std::make_shared<SampleSerializer>(), false);
    EXPECT_EQ(storage.GetTypePrefixedKey("Key", static_cast<const LevelState&>(state)), "a.b.SampleState.Key");
}

TEST_F(PrefsStorageTest, MarkedMembersAreLoadedAtTheStartAndStoredByEverySave)
{
    const auto start = [] {
        auto& options = SceneObject::Create("Options").Add<DerivedOptions>();
        options.Owner().Add<Unlisted>();
        Asset::Create<Profile>("Profile");
        CreateBarePrefs().Initialize("id", std::make_shared<SampleSerializer>(), false,
                                     DescribeTypes<Profile, SampleState>(),
                                     {DescribeTypes<DerivedOptions, Unlisted>()});
        return Ref(options);
    };

    Ref<DerivedOptions> options = start();
    EXPECT_EQ(options->Lives(), 0);
    EXPECT_EQ(options->Volume, 0.5F);
    EXPECT_EQ(options->Nickname, std::nullopt);
    options->SetLives(3);
    options->Nickname = "Ace";
    MarkedOptions::Motto() = "Onward";
    PrefsStorage::Required().Save();
    EXPECT_THAT(PrefsStorage::Required().GetAllKeys(),
                ElementsAre("game", "id.int.Lives", "volume", "nickname", "motto", PrefsStorage::AllKeysKey));
    EXPECT_EQ(StoredText("game"), R"("")");

    RestartEngine();
    options = start();
    EXPECT_EQ(options->Lives(), 3);
    EXPECT_EQ(options->Nickname, "Ace");
    EXPECT_EQ(MarkedOptions::Motto(), "Onward");
    EXPECT_EQ(options->Unmarked, 9);
}

TEST_F(PrefsStorageTest, APassCanBeLimitedToSomeValueTypes)
{
    Boot([](Scene& scene) { scene.CreateObject("Options").Add<DerivedOptions>(); });
    const Assembly types = DescribeTypes<DerivedOptions>();
    prefs->SaveAttributesWithTypes(types, std::vector<Type>(), std::vector{Type::Of<float>()});
    EXPECT_THAT(prefs->GetAllKeys(), ElementsAre("volume"));
}

} // namespace
} // namespace Olvane::Engine
