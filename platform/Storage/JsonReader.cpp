#include "platform/Storage/JsonReader.h"

#include "platform/Core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Olvane::Platform
{

JsonReader::JsonReader(const JsonDocument& document, const nlohmann::json& start) : _document(document)
{
    Enter(start);
}

void JsonReader::Fail(std::string_view problem) const
{
    _document.Fail(Here(), problem);
}

std::vector<std::string> JsonReader::Keys() const
{
    Expect(Here().is_object(), "an object");
    std::vector<std::string> keys;
    for (const auto& member : Here().items())
        keys.push_back(member.key());
    return keys;
}

bool JsonReader::HoldsNull() const
{
    return Here().is_null();
}

bool JsonReader::HoldsText() const
{
    return Here().is_string();
}

void JsonReader::Transfer(bool& value)
{
    Expect(Here().is_boolean(), "true or false");
    value = Here().get<bool>();
}

void JsonReader::Transfer(float& value)
{
    // The shortest text of the largest float is a little above it, and rounds back to it.
    constexpr double Largest = 3.4028235e38;
    value = static_cast<float>(NumberWithin(-Largest, Largest));
}

void JsonReader::Transfer(double& value)
{
    Expect(Here().is_number(), "a number");
    value = Here().get<double>();
}

void JsonReader::Transfer(std::string& value)
{
    Expect(HoldsText(), "a text");
    value = Here().get_ref<const std::string&>();
}

void JsonReader::TransferInteger(std::int64_t& value, IntegerRange range)
{
    // Beyond this a double, which the number passes through, would lose digits.
    constexpr double LargestExact = 0x1p53 - 1;

    const double number = NumberWithin(std::max(static_cast<double>(range.min), -LargestExact),
                                       std::min(static_cast<double>(range.max), LargestExact));
    Expect(number == std::trunc(number), "a whole number");
    value = static_cast<std::int64_t>(number);
}

void JsonReader::TransferEnum(std::int64_t& value, IntegerRange range, std::span<const std::string_view> names)
{
    if (_document.IsAuthored() && HoldsText())
    {
        // In either case, so that data can name a value by a key such as "basicBuffed".
        const std::string wanted = Strings::ToLower(Here().get_ref<const std::string&>());
        value = std::ranges::find(names, wanted, Strings::ToLower) - names.begin();
    }
    else
    {
        TransferInteger(value, range);
    }

    const bool isNamed = value >= 0 && value < std::ssize(names) && !names[static_cast<std::size_t>(value)].empty();
    if (isNamed || !_document.IsAuthored())
        return;
    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, std::string_view());
    Fail(fmt::format("expected one of {}", fmt::join(choices, ", ")));
}

void JsonReader::BeginObject()
{
    Expect(Here().is_object(), "an object");
}

void JsonReader::EndObject()
{
    if (!_document.IsAuthored())
        return;
    const auto asked = std::span(_entered).subspan(_levels.back().firstEntered);
    for (const nlohmann::json& member : Here())
        if (std::find(asked.begin(), asked.end(), &member) == asked.end())
            _document.Fail(member, "unknown key");
}

bool JsonReader::EnterMember(std::string_view key)
{
    const auto member = Here().find(key);
    if (member == Here().end())
        return false;
    Enter(*member);
    return true;
}

std::size_t JsonReader::BeginArray(std::size_t /*size*/)
{
    Expect(Here().is_array(), "an array");
    return Here().size();
}

void JsonReader::EnterElement(std::size_t index)
{
    Enter(Here()[index]);
}

void JsonReader::Leave()
{
    _entered.resize(_levels.back().firstEntered);
    _levels.pop_back();
}

void JsonReader::Enter(const nlohmann::json& value)
{
    // A record that holds its own kind would follow the data down until the stack ran out.
    constexpr std::size_t MaxDepth = 64;
    if (_levels.size() == MaxDepth)
        Fail("nested too deeply");

    _entered.push_back(&value);
    _levels.push_back({&value, _entered.size()});
}

void JsonReader::Expect(bool holds, std::string_view what) const
{
    if (!holds)
        Fail(fmt::format("expected {}", what));
}

double JsonReader::NumberWithin(double min, double max) const
{
    Expect(Here().is_number(), "a number");
    const auto number = Here().get<double>();
    if (number < min || number > max)
        Fail(fmt::format("{} is out of range", number));
    return number;
}

} // namespace Olvane::Platform
