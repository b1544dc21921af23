/*
 * Hands out and takes back instances through one queue for each template key. `Initialize` and
 * `Set` add at the back, and `Get` takes from the front or creates an instance when nothing usable
 * is left. A deferred return waits in a list of its own until `Notify` passes it to `Set`.
 */
#include "framework/Components/SceneObjects/SceneObjectPool.h"

#include "platform/Scene/Template.h"

#include <algorithm>

namespace Olvane::Engine
{

void SceneObjectPool::Initialize(std::string_view templateKey, int count)
{
    if (count <= 0)
        throw ArgumentException("count");
    RequireKey(templateKey, "templateKey");
    for (int made = 0; made < count; ++made)
        Set(templateKey, CreateInstance(templateKey));
}

SceneObject& SceneObjectPool::Get(std::string_view templateKey)
{
    // Checked first, because indexing `_objectMap` would add a queue for an unknown key.
    RequireKey(templateKey, templateKey);

    std::deque<Ref<SceneObject>>& idle = _objectMap[templateKey];
    while (!idle.empty())
    {
        SceneObject* oldest = idle.front().Get();
        // Taken out before the null test, so destroyed instances are dropped: from a dead one, A
        // and B, A is returned and B stays.
        idle.pop_front();
        if (oldest != nullptr)
            return *oldest;
    }

    SceneObject& instance = CreateInstance(templateKey);
    Park(instance);
    return instance;
}

void SceneObjectPool::Set(std::string_view templateKey, Ref<SceneObject> obj, bool deferred)
{
    if (!obj)
        throw ArgumentNullException("obj");
    RequireKey(templateKey, "templateKey");

    if (deferred)
    {
        // Leaves one entry for each live object, so when it is deferred twice the later key
        // counts.
        std::erase_if(_deferredObjectMap,
                      [&](const DeferredReturn& entry) { return !entry.object || entry.object == obj; });
        _deferredObjectMap.push_back({obj, std::string(templateKey)});
        return;
    }
    _objectMap[templateKey].push_back(obj);
    Park(*obj);
}

void SceneObjectPool::Notify(Ref<SceneObject> obj)
{
    const auto entry = std::ranges::find(_deferredObjectMap, obj, &DeferredReturn::object);
    if (!obj || entry == _deferredObjectMap.end())
        return;
    // Moved out first, because erasing the entry destroys its text.
    const std::string templateKey = std::move(entry->templateKey);
    _deferredObjectMap.erase(entry);
    Set(templateKey, obj);
}

void SceneObjectPool::RequireKey(std::string_view templateKey, std::string_view reportedName) const
{
    if (!TemplateMap.ContainsKey(templateKey))
        throw Exception(fmt::format(Texts::Errors::ObjectNotFound, reportedName));
}

SceneObject& SceneObjectPool::CreateInstance(std::string_view templateKey) const
{
    const auto* blueprint = TemplateMap.At(templateKey).As<Template>();
    if (blueprint == nullptr)
        throw Exception(Texts::Errors::TemplateNotAssigned);
    return blueprint->Instantiate({.position = Vector3(0)});
}

void SceneObjectPool::Park(SceneObject& object) const
{
    object.SetActive(false);
    object.SetParent(&Owner());
}

} // namespace Olvane::Engine
