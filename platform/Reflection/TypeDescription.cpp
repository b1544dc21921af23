#include "platform/Reflection/TypeDescription.h"

#include "platform/Scene/ComponentRegistry.h"
#include "platform/Scene/World.h"

namespace Olvane::Platform
{

Object* TypeDescription::FindInstance() const
{
    if (_class.Is(Type::Of<Asset>()))
        return PerEngine<World>().FindAsset(_class);
    return FindInScenes(_class);
}

} // namespace Olvane::Platform
