#pragma once

#include "platform/Core/Math.h"

namespace Olvane::Platform
{

/// The one map between the window and the logical screen, for input and drawing alike. The screen is scaled to fit and
/// centred; what is left of the window is the letterbox.
class ScreenTransform
{
public:
    /// `windowSize` is in the units of the window's events, `pixelSize` is the same window in pixels.
    ScreenTransform(Vector2 screenSize, Vector2 windowSize, Vector2 pixelSize);

    Vector2 ScreenSize() const { return _screenSize; }
    Vector2 WindowSize() const { return _windowSize; }

    /// The whole pixels that show the screen, from the window's lower left corner.
    Rect Viewport() const { return _viewport; }
    Vector2 PixelsPerUnit() const { return _viewport.Size() / _screenSize; }

    /// Window points count from the top left, y down. One in the letterbox lies outside the screen.
    Vector2 WindowToScreen(Vector2 windowPoint) const;
    Vector2 ScreenToWindow(Vector2 screenPoint) const;

private:
    Vector2 _screenSize;
    Vector2 _windowSize;
    Vector2 _pixelSize;
    Rect _viewport;
};

} // namespace Olvane::Platform
