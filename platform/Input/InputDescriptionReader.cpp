/*
 * Builds an asset from JSON map by map, then adds the control schemes. Within a map the bindings
 * are read before the actions, since each action is constructed with copies of the bindings that
 * name it. The constructor also parses their paths, so an unknown control throws from here. Errors
 * of the JSON library are turned into `ArgumentException`, which leaves callers one type to
 * handle.
 */
#include "platform/Input/InputDescriptionReader.h"

#include "platform/Input/InputActionAsset.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Olvane::Platform
{

namespace
{

// The names are case-sensitive: "button" throws.
InputActionType ActionTypeNamed(const std::string& name)
{
    if (name == "Button")
        return InputActionType::Button;
    if (name == "Value")
        return InputActionType::Value;
    if (name == "PassThrough")
        return InputActionType::PassThrough;
    throw ArgumentException(fmt::format("There is no type of action '{}'.", name), "description");
}

// `at` throws for a missing key, while `value` falls back to its default. A binding therefore
// needs a path and an action, and may omit the rest.
InputBinding ReadBinding(const nlohmann::json& binding)
{
    return {.name = binding.value("name", ""),
            .id = binding.value("id", ""),
            .path = binding.at("path"),
            .groups = binding.value("groups", ""),
            .action = binding.at("action")};
}

InputAction::Description ReadAction(const nlohmann::json& action, std::span<const InputBinding> bindingsOfMap)
{
    InputAction::Description description{.name = action.at("name"),
                                         .id = action.value("id", ""),
                                         .type = ActionTypeNamed(action.at("type")),
                                         .checksInitialState = action.value("initialStateCheck", false)};
    for (const InputBinding& binding : bindingsOfMap)
        if (binding.action == description.name)
            description.bindings.push_back(binding);
    return description;
}

} // namespace

InputActionAsset& InputDescriptionReader::Read(std::string_view description)
{
    try
    {
        const auto root = nlohmann::json::parse(description);
        auto& asset = Asset::Create<InputActionAsset>(root.at("name"));
        for (const nlohmann::json& map : root.at("maps"))
            ReadMap(map, asset);
        for (const nlohmann::json& scheme : root.value("controlSchemes", nlohmann::json::array()))
            asset._controlSchemes.push_back({.name = scheme.at("name"), .bindingGroup = scheme.at("bindingGroup")});
        return asset;
    }
    catch (const nlohmann::json::exception& error)
    {
        // Only the library's exceptions are caught here; an `ArgumentException` from further down
        // passes through with its own message.
        throw ArgumentException(fmt::format("The input description cannot be read: {}", error.what()), "description");
    }
}

void InputDescriptionReader::ReadMap(const nlohmann::json& description, InputActionAsset& asset)
{
    InputActionMap& map = asset._maps.emplace_back(asset, description.at("name"), description.value("id", ""));

    // The asset keeps the bindings of all maps in one vector. If earlier maps brought five, this
    // is 5 and the span below begins at the sixth.
    const std::size_t firstBinding = asset._bindings.size();
    for (const nlohmann::json& binding : description.at("bindings"))
        asset._bindings.push_back(ReadBinding(binding));
    // Taken after the last `push_back`, because a vector that grows moves its elements and would
    // leave the span dangling.
    const std::span<const InputBinding> bindings = asset.Bindings().subspan(firstBinding);

    // The pointers stay valid as actions are added, since a `std::list` never moves its elements.
    for (const nlohmann::json& action : description.at("actions"))
        asset._actions.push_back(&map.Actions().emplace_back(map, ReadAction(action, bindings)));

    // An action picks up just the bindings that name it, so without this check a misspelt name
    // would leave its binding without effect and without an error.
    for (const InputBinding& binding : bindings)
        if (map.FindAction(binding.action) == nullptr)
            throw ArgumentException(fmt::format("The map '{}' has no action '{}'.", map.Name(), binding.action),
                                    "description");
}

} // namespace Olvane::Platform
