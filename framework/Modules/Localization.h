#pragma once

#include "framework/BehaviourAwareSingleton.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{
class TextAsset;
} // namespace Olvane::Platform

namespace Olvane::Engine
{

class AppMeta;

inline namespace Modules
{

/// Texts by key and language. On its first frame it reads its assets, and narrows the application's supported
/// languages to those that have one. Failures are logged, never thrown.
class Localization : public BehaviourAwareSingleton<Localization>
{
public:
    Ref<Engine::AppMeta> AppMeta;

    /// One flat JSON object of texts for each language, which is what follows the last underscore of the asset's name.
    std::vector<Ref<TextAsset>> TextAssets;

    /// In the default language unless another is given. No language stands in for one that lacks the key.
    std::optional<std::string> GetText(std::string_view key, std::optional<std::string_view> language = {}) const;

protected:
    void OnStarted() override;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::optional<std::string> FindSetupError() const;
    void NarrowSupportedLanguages();
    void ReadTable(const TextAsset& asset);
    bool Supports(std::string_view language) const;

    std::optional<std::map<std::string, Table, std::less<>>> _localizations;
};

} // namespace Modules
} // namespace Olvane::Engine
