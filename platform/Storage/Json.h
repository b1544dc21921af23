#pragma once

#include "platform/Storage/AnyValue.h"

/// Values to and from JSON text that the program stores for itself. Such text may be old or damaged: members that the
/// type does not know are ignored, and anything else that does not fit is a `DataException`.
namespace Olvane::Platform::Json
{

enum class Layout
{
    Compact,
    Indented
};

/// Bytes that are no UTF-8 become the replacement character, and a number that is not finite becomes null.
std::string Write(const AnyValue& value, Layout layout = Layout::Compact);

template <class T>
std::string Write(const T& value, Layout layout = Layout::Compact)
{
    return Write(AnyValue::ViewOf(value), layout);
}

/// Nothing for the text "null". A leading byte-order mark is skipped.
AnyValue Read(ValueType type, std::string_view text);

template <class T>
std::optional<T> Read(std::string_view text)
{
    const AnyValue value = Read(ValueType::Of<T>(), text);
    return value ? std::optional<T>(std::move(value.As<T>())) : std::nullopt;
}

} // namespace Olvane::Platform::Json
