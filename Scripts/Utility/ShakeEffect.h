#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/SceneObject.h"

/// Routines that jitter an object around its place and then put it back. A shake runs in real time, at full strength
/// for its first half and fading over the second. It just ends when its object is destroyed.
namespace Ravelmor::ShakeEffect
{

/// Shakes the main camera.
Routine ShakeCamera(float duration, float magnitude);
Routine ShakeObject(Ref<SceneObject> target, float duration, float magnitude);

} // namespace Ravelmor::ShakeEffect
