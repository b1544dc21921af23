#pragma once

#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{

/// Beside a `Canvas`, lets the images on and below its object take the touches they ask for. Switched off, it lets
/// touches through. Of several above an image, the nearest decides.
class Raycaster final : public SceneComponent
{
public:
    /// The topmost object of any canvas that takes a touch at this point of the screen, or null.
    static SceneObject* FindTopmost(Vector2 point);
};

} // namespace Olvane::Platform
