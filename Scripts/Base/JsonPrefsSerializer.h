#pragma once

#include "Scripts/Prelude.h"
#include "framework/Serialization/IPrefsSerializer.h"

namespace Ravelmor
{

/// Stores every value as compact JSON.
class JsonPrefsSerializer final : public Serialization::IPrefsSerializer
{
public:
    std::optional<std::string> Serialize(const AnyValue& value) override;
    AnyValue Deserialize(ValueType type, std::string_view text, const AnyValue& defaultValue) override;
};

} // namespace Ravelmor
