/*
 * Files components under their exact dynamic class and gives each new entry a rising serial
 * number. A search tests whole classes against the wanted type, then puts the matching members in
 * order of age.
 */
#include "platform/Scene/ComponentRegistry.h"

namespace Olvane::Platform
{

void ComponentRegistry::Add(SceneComponent& component)
{
    ClassEntry& entry = _classes[typeid(component)];
    entry.type = Type::Of(component);
    entry.members.emplace(&component, _nextSerial++);
}

void ComponentRegistry::Remove(SceneComponent& component)
{
    // The component must still be whole here: once its destructor has reached a base class,
    // `typeid` names that base and the entry is not found.
    _classes[typeid(component)].members.erase(&component);
}

std::vector<SceneComponent*> ComponentRegistry::FindAll(Type type, Search search) const
{
    // The members of a class are unordered, so the serials restore the age across classes: 4 and 9
    // from one class and 6 from another come out as 4, 6, 9.
    std::map<Serial, SceneComponent*> byAge;
    for (const auto& [index, entry] : _classes)
    {
        if (!entry.type.Is(type))
            continue;
        for (const auto& [component, serial] : entry.members)
            if (search == Search::IncludeInactive || component->Owner().IsActiveInScene())
                byAge.emplace(serial, component);
    }

    std::vector<SceneComponent*> found;
    found.reserve(byAge.size());
    for (const auto& [serial, component] : byAge)
        found.push_back(component);
    return found;
}

SceneComponent* FindInScenes(Type type, Search search)
{
    const std::vector<SceneComponent*> found = PerEngine<ComponentRegistry>().FindAll(type, search);
    return found.empty() ? nullptr : found.front();
}

} // namespace Olvane::Platform
