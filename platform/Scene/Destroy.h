#pragma once

#include "platform/Core/Object.h"

namespace Olvane::Platform
{

/// Marks a scene object, component or asset to be destroyed before the frame is drawn. Null is ignored.
void Destroy(Object* object);

/// Destroys it now: the disable hooks, then the destruction hooks, after which every `Ref` to it is missing. Its memory
/// stays until the frame is over, so an object may destroy itself.
void DestroyImmediate(Object* object);

} // namespace Olvane::Platform
