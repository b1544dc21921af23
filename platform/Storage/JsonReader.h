#pragma once

#include "platform/Storage/Archive.h"
#include "platform/Storage/JsonDocument.h"

namespace Olvane::Platform
{

/// The archive that fills values from a place in a JSON document.
class JsonReader final : public Archive
{
public:
    JsonReader(const JsonDocument& document, const nlohmann::json& start);

    bool IsReading() const override { return true; }
    [[noreturn]] void Fail(std::string_view problem) const override;

    std::vector<std::string> Keys() const override;

private:
    /// A value that has been entered and not yet left.
    struct Level
    {
        const nlohmann::json* value;

        /// Where the values that were entered from it begin in `_entered`.
        std::size_t firstEntered;
    };

    bool HoldsNull() const override;
    bool LeavesOutNullEntries() const override { return !_document.IsAuthored(); }
    bool HoldsText() const override;

    void Transfer(bool& value) override;
    void Transfer(float& value) override;
    void Transfer(double& value) override;
    void Transfer(std::string& value) override;
    void TransferInteger(std::int64_t& value, IntegerRange range) override;
    void TransferEnum(std::int64_t& value, IntegerRange range, std::span<const std::string_view> names) override;

    void BeginObject() override;
    void EndObject() override;
    bool EnterMember(std::string_view key) override;
    std::size_t BeginArray(std::size_t size) override;
    void EnterElement(std::size_t index) override;
    void Leave() override;

    const nlohmann::json& Here() const { return *_levels.back().value; }
    void Enter(const nlohmann::json& value);
    void Expect(bool holds, std::string_view what) const;
    double NumberWithin(double min, double max) const;

    const JsonDocument& _document;
    std::vector<Level> _levels;

    /// A stack, by which an object can tell which of its members nobody asked for.
    std::vector<const nlohmann::json*> _entered;
};

} // namespace Olvane::Platform
