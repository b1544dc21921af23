#pragma once

#include <iterator>

namespace Olvane::Engine::CollectionExtensions
{

/// Takes a collection, or a pointer or optional that may hold one.
template <class Collection>
bool IsNullOrEmpty(const Collection& collection)
{
    if constexpr (requires { std::begin(collection); })
        return std::begin(collection) == std::end(collection);
    else
        return !collection || IsNullOrEmpty(*collection);
}

} // namespace Olvane::Engine::CollectionExtensions
