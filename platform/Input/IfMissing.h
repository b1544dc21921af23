#pragma once

#include "platform/Core/Exceptions.h"

#include <cstddef>
#include <string_view>

namespace Olvane::Platform
{

/// What a search does when it finds nothing: return null, or throw `KeyNotFoundException`.
enum class IfMissing
{
    ReturnNull,
    Throw
};

/// The result of a search that has found nothing.
inline std::nullptr_t Missing(std::string_view key, IfMissing ifMissing)
{
    if (ifMissing == IfMissing::Throw)
        throw KeyNotFoundException(std::string(key));
    return nullptr;
}

} // namespace Olvane::Platform
