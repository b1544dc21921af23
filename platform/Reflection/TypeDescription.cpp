/*
 * Finds an object of the described class, among the world's assets if it is an asset class and in
 * the scenes otherwise.
 */
#include "platform/Reflection/TypeDescription.h"

#include "platform/Scene/ComponentRegistry.h"
#include "platform/Scene/World.h"

namespace Olvane::Platform
{

Object* TypeDescription::FindInstance() const
{
    if (!_class.Is(Type::Of<Asset>()))
        return FindInScenes(_class);
    const std::vector<Asset*> assets = PerEngine<World>().FindAssets(_class);
    return assets.empty() ? nullptr : assets.front();
}

} // namespace Olvane::Platform
