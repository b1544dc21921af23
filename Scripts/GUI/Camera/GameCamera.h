#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Camera;
} // namespace Olvane::Platform

namespace Ravelmor
{

class BaseObject;

/// Sits beside the level's camera and tells what is in view. Left and bottom edges are inside, right and top edges are
/// not.
class GameCamera final : public BehaviourAware
{
public:
    Olvane::Platform::Camera& Camera() const;

    /// What the camera sees now, in world space. It also brings the fire zone up to date.
    Rect GetViewRect();
    Rect GetScreenRect();

    /// The fire zone is the view grown by half the object's size, so that whatever shows can be hit. It is the view
    /// that was last measured: anew when the screen's size changes, and whenever anything calls `GetViewRect` or
    /// `IsOnScreen`. So during a shake it follows the camera as soon as something measures the view, as a dodging
    /// alien does every frame, and stays where it was while nothing does.
    bool IsInFireZone(Vector3 worldPosition, float width, float height);
    bool IsInFireZone(Vector3 worldPosition, const BaseObject& baseObject);
    bool IsOnScreen(Vector3 worldPosition) { return GetViewRect().Contains(worldPosition); }

private:
    void OnAwaken() override;
    void DrawViewRect(float margin) const;
    void DrawScreenRect(float margin) const;

    Ref<Olvane::Platform::Camera> _camera;
    Rect _viewRect;
    Rect _screenRect;

    // The screen's size when the fire zone was last measured.
    float _screenWidth = 0;
    float _screenHeight = 0;
};

} // namespace Ravelmor
