#pragma once

#include "platform/Core/EngineLog.h"
#include "platform/Scene/SceneObject.h"

#include <functional>

namespace Olvane::Platform
{

/// The object itself, or the nearest ancestor, that has a `Handler`. One that is switched off counts, so that a dead
/// button does not pass its touches on to the panel behind it.
template <class Handler>
SceneObject* NearestWith(SceneObject* object)
{
    while (object != nullptr && object->Find<Handler>() == nullptr)
        object = object->Parent();
    return object;
}

/// Calls a method of every running handler on the object, and returns whether there was one. A handler may throw, and
/// may deactivate or destroy the object.
template <class Handler, class... Parameters, class... Args>
bool Dispatch(SceneObject* object, void (Handler::*method)(Parameters...), Args&... args)
{
    bool wasHandled = false;
    for (std::size_t index = 0; object != nullptr && index < object->Components().size(); ++index)
    {
        SceneComponent* component = object->Components()[index];
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler == nullptr || !component->IsRunning())
            continue;
        wasHandled = true;
        RunGuarded([&] { std::invoke(method, handler, args...); }, component);
    }
    return wasHandled;
}

} // namespace Olvane::Platform
