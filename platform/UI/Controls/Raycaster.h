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
    /// The topmost object of any canvas that takes a touch at this point of the screen, or null. Null too when that
    /// object has not been drawn yet: it covers what was there, which the player no longer means, and the player has
    /// not seen it, so the touch reaches nobody. A press that reaches nobody clicks nothing where it is released.
    static SceneObject* FindTopmost(Vector2 point);
};

} // namespace Olvane::Platform
