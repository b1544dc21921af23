#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Olvane::Platform
{

class InputActionAsset;

/// Builds an input-action asset from its JSON description.
class InputDescriptionReader
{
public:
    static InputActionAsset& Read(std::string_view description);

private:
    static void ReadMap(const nlohmann::json& description, InputActionAsset& asset);
};

} // namespace Olvane::Platform
