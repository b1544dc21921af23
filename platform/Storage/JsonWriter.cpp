#include "platform/Storage/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>

namespace Olvane::Platform
{

namespace
{

/// The double with the float's shortest digits. A plain conversion would print 0.1 as 0.10000000149011612.
double WidenByDigits(float value)
{
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    double wide = 0;
    std::from_chars(digits.data(), end, wide);
    return wide;
}

} // namespace

void JsonWriter::Fail(std::string_view problem) const
{
    throw DataException(std::string(problem));
}

void JsonWriter::Transfer(bool& value)
{
    Here() = value;
}

void JsonWriter::Transfer(float& value)
{
    Here() = WidenByDigits(value);
}

void JsonWriter::Transfer(double& value)
{
    Here() = value;
}

void JsonWriter::Transfer(std::string& value)
{
    Here() = value;
}

void JsonWriter::TransferInteger(std::int64_t& value, IntegerRange /*range*/)
{
    Here() = value;
}

void JsonWriter::TransferEnum(std::int64_t& value, IntegerRange range, std::span<const std::string_view> /*names*/)
{
    TransferInteger(value, range);
}

void JsonWriter::BeginObject()
{
    Here() = nlohmann::ordered_json::object();
}

bool JsonWriter::EnterMember(std::string_view key)
{
    _levels.push_back(&Here()[std::string(key)]);
    return true;
}

std::size_t JsonWriter::BeginArray(std::size_t size)
{
    Here() = nlohmann::ordered_json::array();
    return size;
}

void JsonWriter::EnterElement(std::size_t index)
{
    _levels.push_back(&Here()[index]);
}

} // namespace Olvane::Platform
