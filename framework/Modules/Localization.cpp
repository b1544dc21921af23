/*
 * Builds one text table for each language from JSON assets at the start and answers look-ups from
 * them. The start checks the setup, narrows the supported languages in the shared AppMeta and then
 * reads the tables. If the check fails, no tables exist at all, and GetText reports an error on
 * each call instead of answering.
 */
#include "framework/Modules/Localization.h"

#include "framework/Components/App/AppMeta.h"
#include "framework/Modules/App.h"
#include "framework/Texts.h"
#include "platform/Storage/DataFile.h"
#include "platform/Storage/TextAsset.h"

#include <fmt/format.h>

#include <algorithm>

namespace Olvane::Engine
{

namespace
{

// Returns nullopt so that a caller with an optional result can report and leave in one statement.
std::nullopt_t ReportLocalizationError(std::string_view message)
{
    App::LogError(Texts::Tags::Localization, message);
    return std::nullopt;
}

std::string LanguageOf(const TextAsset& asset)
{
    // "menu_texts_en" gives "en", and a name without an underscore is taken whole as the language.
    const std::size_t underscore = asset.Name().rfind('_');
    return underscore == std::string::npos ? asset.Name() : asset.Name().substr(underscore + 1);
}

} // namespace

void Localization::OnStarted()
{
    BehaviourAwareSingleton::OnStarted();
    // Empty references go first, because the setup check counts what is left and the later steps
    // dereference each entry.
    std::erase(TextAssets, Ref<TextAsset>());
    if (const std::optional<std::string> error = FindSetupError())
    {
        ReportLocalizationError(*error);
        return;
    }

    NarrowSupportedLanguages();
    _localizations.emplace();
    for (const Ref<TextAsset>& asset : TextAssets)
        ReadTable(*asset);
}

std::optional<std::string> Localization::GetText(std::string_view key, std::optional<std::string_view> language) const
{
    if (!_localizations || !AppMeta || (!language && AppMeta->DefaultLanguage.empty()))
        return ReportLocalizationError(Texts::Errors::NoLanguageFound);

    const std::string_view chosen = language.value_or(AppMeta->DefaultLanguage);
    const auto table = _localizations->find(chosen);
    // Support is checked as well as the table, because ReadTable also stores tables for languages
    // that are not supported.
    if (!Supports(chosen) || table == _localizations->end())
        return ReportLocalizationError(fmt::format(Texts::Errors::ObjectNotFound, "language"));

    const auto text = table->second.find(key);
    // A missing key gives nothing and is not logged, unlike a missing language.
    return text != table->second.end() ? std::optional(text->second) : std::nullopt;
}

std::optional<std::string> Localization::FindSetupError() const
{
    // This test must stay first, since the next one and Supports dereference AppMeta.
    if (!AppMeta)
        return fmt::format(Texts::Errors::ObjectNotFound, "AppMeta");
    if (AppMeta->DefaultLanguage.empty() || !Supports(AppMeta->DefaultLanguage))
        return Texts::Errors::NoLanguageFound;
    if (TextAssets.empty())
        return fmt::format(Texts::Errors::ObjectNotFound, "TextAssets");
    return std::nullopt;
}

void Localization::NarrowSupportedLanguages()
{
    // The new list is built apart because Supports still reads the old one. With "en" and "de"
    // supported and assets for "en" and "fr", only "en" remains.
    std::vector<std::string> languages;
    for (const Ref<TextAsset>& asset : TextAssets)
        if (std::string language = LanguageOf(*asset);
            Supports(language) && std::ranges::count(languages, language) == 0)
            languages.push_back(std::move(language));
    AppMeta->SupportedLanguages = std::move(languages);
}

void Localization::ReadTable(const TextAsset& asset)
{
    // The failure is caught for each asset, so one bad file costs its own language and the others
    // are still read.
    try
    {
        // Read as authored data, where a null text or a repeated key is a mistake.
        auto table = DataFile::Parse(asset.Name(), asset.Text()).As<std::optional<Table>>();
        if (!table)
            throw DataException("it is null");
        // When two assets name the same language, the later table replaces the earlier one whole;
        // they are not merged.
        _localizations->insert_or_assign(LanguageOf(asset), std::move(*table));
    }
    catch (const DataException& problem)
    {
        ReportLocalizationError(fmt::format("{} is not a flat JSON object of texts: {}", asset.Name(), problem.what()));
    }
}

bool Localization::Supports(std::string_view language) const
{
    return std::ranges::count(AppMeta->SupportedLanguages, language) > 0;
}

} // namespace Olvane::Engine
