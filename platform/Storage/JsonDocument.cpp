#include "platform/Storage/JsonDocument.h"

#include "platform/Storage/Archive.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Olvane::Platform
{

namespace
{

/// A stored value can fall back to its default, but the game cannot be built from authored data with a hole in it.
class AuthoredDataException final : public DataException, public Fatal
{
public:
    using DataException::DataException;
};

/// The way from `from` down to `place`. It is searched for only after a failure, so that reading builds no paths.
std::optional<std::string> PathTo(const nlohmann::json& place, const nlohmann::json& from, int levelsLeft)
{
    if (&from == &place)
        return std::string();
    if (!from.is_structured() || levelsLeft == 0)
        return std::nullopt;
    for (const auto& item : from.items())
        if (const auto rest = PathTo(place, item.value(), levelsLeft - 1))
            return from.is_array() ? fmt::format("[{}]{}", item.key(), *rest) : fmt::format(".{}{}", item.key(), *rest);
    return std::nullopt;
}

/// The parser's explanation without its error code, and without its quotation of the text, which may be any bytes.
std::string_view ExplanationOf(const nlohmann::json::exception& error)
{
    std::string_view explanation = error.what();
    explanation.remove_prefix(explanation.find(' ') + 1);
    return explanation.substr(0, explanation.find("; last read"));
}

} // namespace

JsonDocument::JsonDocument(std::string name, std::string_view text, JsonOrigin origin)
    : _name(std::move(name)), _origin(origin)
{
    try
    {
        _root = std::make_shared<nlohmann::json>(IsAuthored() ? ParseRefusingRepeatedKeys(text)
                                                              : nlohmann::json::parse(text));
    }
    catch (const nlohmann::json::exception& error)
    {
        Throw(ExplanationOf(error));
    }
}

void JsonDocument::Fail(const nlohmann::json& place, std::string_view problem) const
{
    constexpr int LevelsSearched = 32;

    std::string path = PathTo(place, Root(), LevelsSearched).value_or("");
    if (path.starts_with('.'))
        path.erase(0, 1);
    Throw(fmt::format("{}{}{}", path, path.empty() ? "" : ": ", problem));
}

void JsonDocument::Throw(std::string_view problem) const
{
    const std::string message = fmt::format("{}: {}", _name, problem);
    if (IsAuthored())
        throw AuthoredDataException(message);
    throw DataException(message);
}

nlohmann::json JsonDocument::ParseRefusingRepeatedKeys(std::string_view text) const
{
    using Step = nlohmann::json::parse_event_t;

    std::vector<std::set<std::string>> openObjects;
    return nlohmann::json::parse(text, [&](int /*depth*/, Step step, const nlohmann::json& parsed) {
        if (step == Step::object_start)
            openObjects.emplace_back();
        else if (step == Step::object_end)
            openObjects.pop_back();
        else if (step == Step::key && !openObjects.back().insert(parsed.get<std::string>()).second)
            Throw(fmt::format("the key '{}' is repeated", parsed.get<std::string>()));
        return true;
    });
}

} // namespace Olvane::Platform
