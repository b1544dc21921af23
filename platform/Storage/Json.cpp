#include "platform/Storage/Json.h"

#include "platform/Storage/JsonReader.h"
#include "platform/Storage/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace Olvane::Platform::Json
{

std::string Write(const AnyValue& value, Layout layout)
{
    nlohmann::ordered_json root;
    JsonWriter writer(root);
    value.TransferWith(writer);

    const int indent = layout == Layout::Indented ? 2 : -1;
    return root.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

AnyValue Read(ValueType type, std::string_view text)
{
    const JsonDocument document("Stored JSON", text, JsonOrigin::Stored);
    if (document.Root().is_null())
        return {};

    AnyValue value = type.Create();
    JsonReader reader(document, document.Root());
    value.TransferWith(reader);
    return value;
}

} // namespace Olvane::Platform::Json
