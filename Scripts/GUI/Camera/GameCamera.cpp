/*
 * Measures the view and the screen and tests positions against them. The view rectangle is a cache
 * that GetViewRect refills, while the fire-zone test refills it only after a change of screen
 * size. The outlines show the rectangles as last stored, without measuring again.
 */
#include "Scripts/GUI/Camera/GameCamera.h"

#include "Scripts/Game/BaseObject.h"
#include "Scripts/Utility/Helpers.h"
#include "platform/Core/Application.h"
#include "platform/Graphics/Camera.h"

#include <array>

namespace Ravelmor
{

namespace
{

/// A negative margin shrinks it.
Rect Grown(const Rect& rect, Vector2 margin)
{
    // The margin applies on both sides: x 0 and width 10 with margin 1 become x -1 and width 12,
    // with margin -1 they become x 1 and width 8.
    return {rect.x - margin.x, rect.y - margin.y, rect.width + 2 * margin.x, rect.height + 2 * margin.y};
}

void DrawInset(const Rect& rect, float margin, Color color)
{
    const Rect inset = Grown(rect, Vector2(-margin));
    const std::array corners{Vector3(inset.x, inset.y, 0), Vector3(inset.Right(), inset.y, 0),
                             Vector3(inset.Right(), inset.Top(), 0), Vector3(inset.x, inset.Top(), 0)};
    Helpers::DrawOutline(corners, color);
}

} // namespace

void GameCamera::OnAwaken()
{
    BehaviourAware::OnAwaken();
    _camera = Owner().Get<Olvane::Platform::Camera>();
}

Camera& GameCamera::Camera() const
{
    return *_camera;
}

Rect GameCamera::GetViewRect()
{
    const Vector3 bottomLeft = _camera->ScreenToWorld({0, 0, 0});
    // The size is the world distance between opposite screen corners along each axis, which
    // presumes a camera that isn't turned.
    const Vector3 size = _camera->ScreenToWorld({Application::Current().ScreenSize(), 0}) - bottomLeft;
    _viewRect = {bottomLeft.x, bottomLeft.y, size.x, size.y};
    return _viewRect;
}

Rect GameCamera::GetScreenRect()
{
    const Vector2 size = Application::Current().ScreenSize();
    _screenRect = {0, 0, size.x, size.y};
    return _screenRect;
}

bool GameCamera::IsInFireZone(Vector3 worldPosition, float width, float height)
{
    const Vector2 screenSize = Application::Current().ScreenSize();
    // The stored size starts at zero, so the first test measures the view. Without that, the zone
    // would grow from an empty rectangle.
    if (screenSize != Vector2(_screenWidth, _screenHeight))
    {
        GetViewRect();
        _screenWidth = screenSize.x;
        _screenHeight = screenSize.y;
    }
    // An object 4 wide and 2 high may have its centre up to 2 beyond the sides and 1 beyond top or
    // bottom.
    return Grown(_viewRect, {width / 2, height / 2}).Contains(worldPosition);
}

bool GameCamera::IsInFireZone(Vector3 worldPosition, const BaseObject& baseObject)
{
    return IsInFireZone(worldPosition, baseObject.Width(), baseObject.Height());
}

void GameCamera::DrawViewRect(float margin) const
{
    DrawInset(_viewRect, margin, Rgb(0x0000FF));
}

void GameCamera::DrawScreenRect(float margin) const
{
    DrawInset(_screenRect, margin, Rgb(0xFF00FF));
}

} // namespace Ravelmor
