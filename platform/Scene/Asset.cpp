/*
 * Stores the name in the asset and then hands ownership to the engine's World, which returns the
 * reference passed on to the caller.
 */
#include "platform/Scene/Asset.h"

#include "platform/Core/PerEngine.h"
#include "platform/Scene/World.h"

namespace Olvane::Platform
{

Asset& Asset::Adopt(std::unique_ptr<Asset> asset, std::string name)
{
    asset->_name = std::move(name);
    return PerEngine<World>().AddAsset(std::move(asset));
}

} // namespace Olvane::Platform
