#include "platform/Reflection/TypeDescription.h"

#include "platform/Scene/ComponentRegistry.h"

namespace Olvane::Platform
{

std::string TypeDescription::Namespace() const
{
    std::string name = _class.FullName();
    name.resize(name.size() - _class.ShortName().size());
    if (name.ends_with('.'))
        name.pop_back();
    return name;
}

bool TypeDescription::IsEngineObject() const
{
    return _class.IsSubclassOf(Type::Of<Object>());
}

bool TypeDescription::IsSceneComponent() const
{
    return _class.IsSubclassOf(Type::Of<SceneComponent>());
}

SceneComponent* TypeDescription::FindInScenes() const
{
    const std::vector<SceneComponent*> found = PerEngine<ComponentRegistry>().FindAll(_class, Search::ActiveOnly);
    return found.empty() ? nullptr : found.front();
}

} // namespace Olvane::Platform
