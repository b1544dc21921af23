#pragma once

#include "platform/Core/Ref.h"

#include <string_view>
#include <vector>

namespace Olvane::Platform
{

/// Turns the result of a search into a list that may be kept.
template <class T>
std::vector<Ref<T>> ToRefs(const std::vector<T*>& objects)
{
    return {objects.begin(), objects.end()};
}

/// The first living object of that name, or null.
template <class T>
T* FindNamed(const std::vector<Ref<T>>& objects, std::string_view name)
{
    for (const Ref<T>& object : objects)
        if (object && object->Name() == name)
            return object.Get();
    return nullptr;
}

} // namespace Olvane::Platform
