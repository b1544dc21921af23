/*
 * Makes a root object by asking this engine's World for one that belongs to this scene.
 */
#include "platform/Scene/Scene.h"

#include "platform/Core/PerEngine.h"
#include "platform/Scene/World.h"

namespace Olvane::Platform
{

SceneObject& Scene::CreateObject(std::string name)
{
    return PerEngine<World>().CreateRoot(std::move(name), *this);
}

} // namespace Olvane::Platform
