#pragma once

#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{

/// Where a rectangle lies in its parent's. Anchors and pivot are fractions, from the lower left corner.
struct RectLayout
{
    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    Vector2 pivot{0.5F, 0.5F};

    /// The pivot's offset from the anchors.
    Vector2 position{0, 0};

    /// How much larger it is than the space between the anchors: with both in one point, its size.
    Vector2 sizeDelta{0, 0};

    /// A fixed size, with its centre at an offset from one anchor.
    static RectLayout At(Vector2 anchor, Vector2 position, Vector2 size)
    {
        return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .sizeDelta = size};
    }

    /// All of the parent, less a margin on every side.
    static RectLayout Stretched(Vector2 margin = {0, 0})
    {
        return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = margin * -2.0F};
    }
};

/// Gives its object a rectangle that is anchored in the parent's. The pivot is the object's position, so the two can
/// never disagree and no hook is needed: it works while inactive and while being built. Lay out parents first.
class LayoutRect final : public SceneComponent
{
public:
    /// An object's rectangle in its own space: the screen for a root canvas, else its `LayoutRect`'s, else empty.
    static Rect RectOf(const SceneObject& object);

    /// Sets everything at once.
    LayoutRect& Place(const RectLayout& layout);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }

    /// Also moves the pivot onto the new anchors, so set the anchored position afterwards.
    void SetAnchors(Vector2 min, Vector2 max);

    Vector2 Pivot() const { return _pivot; }

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 Size() const { return LocalRect().Size(); }

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// Below a canvas, world points are screen points. On a rectangle scaled to nothing, all are the pivot.
    Vector2 WorldToLocal(Vector2 point) const;

private:
    Rect ParentRect() const;
    Rect RectWithin(const Rect& parent) const;
    Vector2 AnchorPointWithin(const Rect& parent) const;
    void MoveChildren(const Rect& before, const Rect& after) const;

    Vector2 _anchorMin{0.5F, 0.5F};
    Vector2 _anchorMax{0.5F, 0.5F};
    Vector2 _pivot{0.5F, 0.5F};
    Vector2 _sizeDelta{0, 0};
};

} // namespace Olvane::Platform
