#include "framework/Modules/Localization.h"

#include "framework/Components/App/AppMeta.h"
#include "platform/Storage/TextAsset.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Engine
{
namespace
{

class LocalizationTest : public Testing::EngineTest
{
protected:
    LocalizationTest()
    {
        meta.DefaultLanguage = "en";
        meta.SupportedLanguages = {"de", "fr", "en"};
        localization.AppMeta = meta;
    }

    void AddTexts(const std::string& name, const std::string& json)
    {
        localization.TextAssets.emplace_back(Asset::Create<TextAsset>(name, json));
    }

    void ExpectStartToFailWith(std::string_view error)
    {
        Step();
        EXPECT_EQ(TakeLogged(LogType::Error, error), 1);
        EXPECT_EQ(localization.GetText("play", "en"), std::nullopt);
        EXPECT_EQ(TakeLogged(LogType::Error, "No language found."), 1);
    }

    AppMeta& meta = Asset::Create<AppMeta>("Meta");
    Localization& localization = SceneObject::Create("Localization").Add<Localization>();
};

TEST_F(LocalizationTest, ServesTheSupportedLanguagesThatHaveAnAsset)
{
    AddTexts("old_en", R"({"play": "Begin", "quit": "Quit"})");
    AddTexts("menu_texts_de", R"({"play": "Spielen", "back": "Zurück"})");
    AddTexts("texts_it", R"({"play": "Gioca"})");
    AddTexts("en", R"({"play": "Play"})");
    Step();

    EXPECT_THAT(meta.SupportedLanguages, testing::ElementsAre("en", "de"));
    EXPECT_EQ(localization.GetText("play"), "Play");
    EXPECT_EQ(localization.GetText("back", "de"), "Zurück");
    EXPECT_EQ(localization.GetText("back"), std::nullopt);
    EXPECT_EQ(localization.GetText("quit"), std::nullopt) << "the later asset replaces the earlier one";
    EXPECT_EQ(TakeLogged(LogType::Error), 0);

    EXPECT_EQ(localization.GetText("play", "fr"), std::nullopt);
    EXPECT_EQ(localization.GetText("play", "it"), std::nullopt);
    EXPECT_EQ(TakeLogged(LogType::Error, "Localization: language not found."), 2);
}

TEST_F(LocalizationTest, ABrokenAssetIsReportedAndCostsOnlyItsOwnLanguage)
{
    const auto brokenTexts = {"",
                              "null",
                              "[]",
                              R"({"play": )",
                              R"({"play": {"nested": "Play"}})",
                              R"({"play": 1})",
                              R"({"play": null})",
                              R"({"play": "Play", "play": "Go"})"};
    for (const char* json : brokenTexts)
        AddTexts("texts_en", json);
    AddTexts("texts_de", R"({"play": "Spielen"})");
    Step();

    EXPECT_EQ(TakeLogged(LogType::Error, "texts_en"), std::ssize(brokenTexts));
    EXPECT_EQ(localization.GetText("play", "de"), "Spielen");
    EXPECT_EQ(localization.GetText("play"), std::nullopt);
    EXPECT_EQ(TakeLogged(LogType::Error, "language not found."), 1);
}

TEST_F(LocalizationTest, NeedsTheApplicationsMetaData)
{
    localization.AppMeta = nullptr;
    ExpectStartToFailWith("AppMeta not found.");
}

TEST_F(LocalizationTest, NeedsASupportedDefaultLanguage)
{
    meta.DefaultLanguage = "it";
    ExpectStartToFailWith("No language found.");
}

TEST_F(LocalizationTest, NeedsTextAssets)
{
    ExpectStartToFailWith("TextAssets not found.");
}

} // namespace
} // namespace Olvane::Engine
