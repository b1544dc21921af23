#pragma once

#include "platform/Storage/Archive.h"

#include <nlohmann/json_fwd.hpp>

namespace Olvane::Platform
{

/// The archive that builds JSON from values, with each record's members in the order that it lists them.
class JsonWriter final : public Archive
{
public:
    explicit JsonWriter(nlohmann::ordered_json& root) : _levels{&root} {}

    bool IsReading() const override { return false; }
    [[noreturn]] void Fail(std::string_view problem) const override;

private:
    void Transfer(bool& value) override;
    void Transfer(float& value) override;
    void Transfer(double& value) override;
    void Transfer(std::string& value) override;
    void TransferInteger(std::int64_t& value, IntegerRange range) override;
    void TransferEnum(std::int64_t& value, IntegerRange range, std::span<const std::string_view> names) override;

    void BeginObject() override;
    std::vector<std::string> Keys() const override { return {}; }
    bool EnterMember(std::string_view key) override;
    std::size_t BeginArray(std::size_t size) override;
    void EnterElement(std::size_t index) override;
    void Leave() override { _levels.pop_back(); }

    /// Null until something is written to it.
    nlohmann::ordered_json& Here() const { return *_levels.back(); }

    std::vector<nlohmann::ordered_json*> _levels;
};

} // namespace Olvane::Platform
