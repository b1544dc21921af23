#pragma once

#include "platform/Core/PerEngine.h"
#include "platform/Core/Type.h"
#include "platform/Scene/SceneObject.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Olvane::Platform
{

/// Every live component, filed by class, so that a search looks at the classes instead of the whole scene.
class ComponentRegistry
{
public:
    void Add(SceneComponent& component);
    void Remove(SceneComponent& component);

    /// The components of this class and of those derived from it, oldest first.
    std::vector<SceneComponent*> FindAll(Type type, Search search) const;

private:
    using Serial = std::uint64_t;

    struct ClassEntry
    {
        Type type;
        std::unordered_map<SceneComponent*, Serial> members;
    };

    std::map<std::type_index, ClassEntry> _classes;
    Serial _nextSerial = 0;
};

/// Every `T` in the loaded scenes, oldest first.
template <class T>
std::vector<T*> FindAllInScenes(Search search = Search::ActiveOnly)
{
    std::vector<T*> found;
    for (SceneComponent* component : PerEngine<ComponentRegistry>().FindAll(Type::Of<T>(), search))
        found.push_back(static_cast<T*>(component));
    return found;
}

/// The oldest component of a class in the loaded scenes, or null. It allocates, so keep the result instead of asking
/// every frame.
SceneComponent* FindInScenes(Type type, Search search = Search::ActiveOnly);

template <class T>
T* FindInScenes(Search search = Search::ActiveOnly)
{
    return static_cast<T*>(FindInScenes(Type::Of<T>(), search));
}

} // namespace Olvane::Platform
