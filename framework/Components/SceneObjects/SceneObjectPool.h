#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Containers/OrderedDictionary.h"
#include "framework/Serialization/Dictionaries.h"

#include <deque>

namespace Olvane::Engine
{

/// Keeps idle instances of Templates for reuse, first in, first out for each key. They are its inactive children, so
/// its object must survive scene loads. A key that `TemplateMap` lacks throws.
class SceneObjectPool : public BehaviourAwareSingleton<SceneObjectPool>
{
public:
    /// Every value is a `Template`.
    Serialization::StringObjectDictionary TemplateMap;

    /// Creates idle instances ahead of need.
    void Initialize(std::string_view templateKey, int count);

    /// An idle instance or else a new one: inactive and under the pool, for the caller to place and activate.
    SceneObject& Get(std::string_view templateKey);

    /// Takes an instance back. A deferred one is left alone until `Notify`.
    void Set(std::string_view templateKey, Ref<SceneObject> obj, bool deferred = false);
    void Notify(Ref<SceneObject> obj);

private:
    struct DeferredReturn
    {
        Ref<SceneObject> object;
        std::string templateKey;
    };

    void RequireKey(std::string_view templateKey, std::string_view reportedName) const;
    SceneObject& CreateInstance(std::string_view templateKey) const;
    void Park(SceneObject& object) const;

    Containers::OrderedDictionary<std::string, std::deque<Ref<SceneObject>>> _objectMap;
    std::vector<DeferredReturn> _deferredObjectMap;
};

} // namespace Olvane::Engine
