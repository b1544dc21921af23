#pragma once

#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{

/// Beside a `Canvas`, lets what that canvas shows take touches. Switched off, it lets them through.
class Raycaster final : public SceneComponent
{
public:
    /// The topmost object of any canvas that takes a touch at this point of the screen, or null.
    static SceneObject* FindTopmost(Vector2 point);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Olvane::Platform
