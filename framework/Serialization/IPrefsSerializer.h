#pragma once

#include "framework/Prelude.h"
#include "platform/Storage/AnyValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace Olvane::Engine::Serialization
{

/// Turns the values that `PrefsStorage` keeps into text and back.
class IPrefsSerializer
{
public:
    virtual ~IPrefsSerializer() = default;

    /// No text means that there is nothing to store.
    virtual std::optional<std::string> Serialize(const AnyValue& value) = 0;

    /// A value of that type, or `defaultValue` when the text describes none. It may throw on text it cannot parse.
    virtual AnyValue Deserialize(ValueType type, std::string_view text, const AnyValue& defaultValue) = 0;
};

} // namespace Olvane::Engine::Serialization
