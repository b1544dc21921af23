/*
 * Turns preference values into JSON text and back, and answers with the caller's default when
 * reading yields an empty value.
 */
#include "Scripts/Base/JsonPrefsSerializer.h"

#include "platform/Storage/Json.h"

namespace Ravelmor
{

std::optional<std::string> JsonPrefsSerializer::Serialize(const AnyValue& value)
{
    return Json::Write(value);
}

AnyValue JsonPrefsSerializer::Deserialize(ValueType type, std::string_view text, const AnyValue& defaultValue)
{
    const AnyValue value = Json::Read(type, text);
    return value ? value : defaultValue;
}

} // namespace Ravelmor
