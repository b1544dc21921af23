#pragma once

#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{

/// Looks at the play field from its object's position, which is the middle of the view. One world unit is one logical
/// pixel.
class Camera final : public SceneComponent
{
public:
    static constexpr const char* MainTag = "MainCamera";

    /// The running camera whose object is tagged `MainTag`, or null. Of several, the one that was enabled first.
    static Camera* Main();

    /// Moves the object to where world and screen coordinates are the same and the near clip plane is z = 0.
    Camera& MoveToRest();

    float NearClipDistance() const { return 1; }

    /// The point's z is its distance from the camera.
    Vector3 ScreenToWorld(Vector3 screenPoint) const;
    Vector3 WorldToScreen(Vector3 worldPoint) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Olvane::Platform
