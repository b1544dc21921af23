/*
 * Both functions skip null and pass any other object to this engine's World, either to be marked
 * or to be destroyed on the spot.
 */
#include "platform/Scene/Destroy.h"

#include "platform/Core/PerEngine.h"
#include "platform/Scene/World.h"

namespace Olvane::Platform
{

void Destroy(Object* object)
{
    if (object != nullptr)
        PerEngine<World>().MarkForDestruction(*object);
}

void DestroyImmediate(Object* object)
{
    if (object != nullptr)
        PerEngine<World>().DestroyNow(*object);
}

} // namespace Olvane::Platform
