#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Olvane::Platform
{

/// Who wrote a JSON text, which decides how much is forgiven.
enum class JsonOrigin
{
    /// The program, perhaps another version of it: unknown members and unnamed enumeration values pass.
    Stored,

    /// A person: whatever looks like a slip is reported, and enumerations may go by name.
    Authored
};

/// A parsed JSON text that can say where in it a problem lies. The text may nest without limit, so its values are
/// never copied or printed, both of which would recurse.
class JsonDocument
{
public:
    /// Throws `DataException` for text that is no JSON.
    JsonDocument(std::string name, std::string_view text, JsonOrigin origin);

    const nlohmann::json& Root() const { return *_root; }
    bool IsAuthored() const { return _origin == JsonOrigin::Authored; }

    /// Throws a `DataException` such as "Data/aliens.json: basic.Shields[1]: expected a number".
    [[noreturn]] void Fail(const nlohmann::json& place, std::string_view problem) const;

private:
    [[noreturn]] void Throw(std::string_view problem) const;
    nlohmann::json ParseRefusingRepeatedKeys(std::string_view text) const;

    std::string _name;
    JsonOrigin _origin;
    std::shared_ptr<const nlohmann::json> _root;
};

} // namespace Olvane::Platform
