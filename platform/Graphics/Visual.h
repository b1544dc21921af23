#pragma once

#include "platform/Core/Math.h"
#include "platform/Graphics/Blend.h"
#include "platform/Scene/SceneComponent.h"

#include <cstdint>

namespace Olvane::Platform
{

class DrawList;

/// Base of everything that is drawn while it runs. Below a `Canvas` it is part of the UI and drawn in hierarchy order;
/// anywhere else it is part of the play field and drawn through the main camera.
class Visual : public SceneComponent
{
public:
    /// On the play field, higher orders lie on top; within one order, whatever was enabled later.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Multiplies everything that it draws.
    Platform::Color Color() const { return _color; }
    void SetColor(Platform::Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// A second factor, for the look of a pressed or disabled control, so that the colour stays its owner's to set.
    Platform::Color Tint() const { return _tint; }
    void SetTint(Platform::Color tint) { _tint = tint; }

    Platform::Blend Blend() const { return _blend; }
    void SetBlend(Platform::Blend blend) { _blend = blend; }

    /// Whether a frame has been drawn since it was switched on, so that the player may have seen it.
    bool HasBeenOnScreen() const;

    /// Adds its shapes in world coordinates. The list applies the camera, the canvas groups' alpha and `Color`.
    virtual void Draw(DrawList& list) const = 0;

protected:
    // A subclass that overrides these calls them, too.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Platform::Color _color{1, 1, 1, 1};
    Platform::Color _tint{1, 1, 1, 1};
    Platform::Blend _blend = Blend::Normal;
    int _sortingOrder = 0;
    std::uint64_t _framesDueWhenSwitchedOn = 0;
};

} // namespace Olvane::Platform
