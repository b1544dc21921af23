#pragma once

#include "Scripts/Prelude.h"
#include "platform/Core/Exceptions.h"

#include <optional>
#include <string>
#include <string_view>

namespace Ravelmor
{

/// One row of a key table: a value and the text that names it in the pool, the overrides and the console.
template <class Enum>
struct TypeKey
{
    Enum type;
    std::string_view key;
};

/// Converts between an enumeration and its keys, given an array of `TypeKey`.
template <const auto& Table>
struct TypeKeyConverter
{
    using Enum = decltype(Table[0].type);

    /// Nothing for a value without a key.
    static std::optional<std::string> ToString(Enum type)
    {
        for (const TypeKey<Enum>& row : Table)
            if (row.type == type)
                return std::string(row.key);
        return std::nullopt;
    }

    static std::optional<std::string> ToTemplateKey(Enum type) { return ToString(type); }

    /// Throws `ArgumentException` unless the text is exactly one of the keys.
    static Enum ToEnum(std::string_view key)
    {
        for (const TypeKey<Enum>& row : Table)
            if (row.key == key)
                return row.type;
        throw ArgumentException();
    }
};

} // namespace Ravelmor
