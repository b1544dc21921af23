#pragma once

#include "framework/Prelude.h"
#include "platform/Storage/AnyValue.h"

#include <optional>
#include <string>

namespace Olvane::Engine::Serialization
{

/// Marks a class, or one of its members, as something that `PrefsStorage` loads and saves by itself.
class SerializePrefsAttribute
{
public:
    SerializePrefsAttribute() = default;

    explicit SerializePrefsAttribute(std::optional<std::string> key, AnyValue defaultValue = {})
        : _key(std::move(key)), _defaultValue(std::move(defaultValue))
    {
    }

    /// The whole store key. Without one, a key is made from the member's type and name.
    const std::optional<std::string>& Key() const { return _key; }
    const AnyValue& DefaultValue() const { return _defaultValue; }

private:
    std::optional<std::string> _key;
    AnyValue _defaultValue;
};

} // namespace Olvane::Engine::Serialization
