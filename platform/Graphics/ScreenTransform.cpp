/*
 * Fits the logical screen into the window's pixels once, then converts points both ways through
 * that viewport, turning y over on the window's side.
 */
#include "platform/Graphics/ScreenTransform.h"

#include <algorithm>

namespace Olvane::Platform
{

ScreenTransform::ScreenTransform(Vector2 screenSize, Vector2 windowSize, Vector2 pixelSize)
    : _screenSize(screenSize), _windowSize(glm::max(windowSize, 1.0F)), _pixelSize(glm::max(pixelSize, 1.0F))
{
    // The tighter axis decides. A screen of 100 by 200 in 400 by 600 pixels gets the scale 3, a
    // viewport of 300 by 600 and its corner at 50, 0.
    const float scale = std::min(_pixelSize.x / screenSize.x, _pixelSize.y / screenSize.y);
    const Vector2 size = glm::max(glm::round(screenSize * scale), 1.0F);
    const Vector2 corner = glm::floor((_pixelSize - size) / 2.0F);
    _viewport = {corner.x, corner.y, size.x, size.y};
}

Vector2 ScreenTransform::WindowToScreen(Vector2 windowPoint) const
{
    const Vector2 pixel = Vector2(windowPoint.x, _windowSize.y - windowPoint.y) * (_pixelSize / _windowSize);
    return (pixel - _viewport.Min()) / PixelsPerUnit();
}

Vector2 ScreenTransform::ScreenToWindow(Vector2 screenPoint) const
{
    const Vector2 point = (screenPoint * PixelsPerUnit() + _viewport.Min()) * (_windowSize / _pixelSize);
    return {point.x, _windowSize.y - point.y};
}

} // namespace Olvane::Platform
