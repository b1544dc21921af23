/*
 * Keeps the running cameras in a list and converts between screen and world by shifting points,
 * without scale or rotation.
 */
#include "platform/Graphics/Camera.h"

#include "platform/Core/Application.h"
#include "platform/Scene/RunningList.h"
#include "platform/Scene/SceneObject.h"

namespace Olvane::Platform
{

namespace
{

Vector3 ScreenCenter()
{
    return {Application::Current().ScreenSize() / 2.0F, 0};
}

} // namespace

Camera* Camera::Main()
{
    return RunningList<Camera>::Current().FindFirst(
        [](const Camera& camera) { return camera.Owner().Tag() == MainTag; });
}

Camera& Camera::MoveToRest()
{
    Owner().SetPosition(ScreenCenter() - Vector3(0, 0, NearClipDistance()));
    return *this;
}

// At rest on an 800 by 600 screen the camera is at (400, 300, -1), so the shift is (0, 0, -1) and
// screen point (10, 20, 1) becomes (10, 20, 0).
Vector3 Camera::ScreenToWorld(Vector3 screenPoint) const
{
    return screenPoint + (Owner().Position() - ScreenCenter());
}

Vector3 Camera::WorldToScreen(Vector3 worldPoint) const
{
    return worldPoint - (Owner().Position() - ScreenCenter());
}

void Camera::OnEnabled()
{
    RunningList<Camera>::Current().Add(*this);
}

void Camera::OnDisabled()
{
    RunningList<Camera>::Current().Remove(*this);
}

} // namespace Olvane::Platform
