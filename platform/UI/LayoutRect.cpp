/*
 * Derives rectangles from anchors, pivot and size delta, and keeps the position in the scene
 * object itself. Sizes are worked out on demand, going up through the parents where the anchors
 * are apart. Positions are stored, so a change of size has to push its effect down. That is why
 * the setters that can change the size measure the rectangle before and after, and MoveChildren
 * walks the children with both.
 */
#include "platform/UI/LayoutRect.h"

#include "platform/Core/Application.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Canvas.h"

namespace Olvane::Platform
{

Rect LayoutRect::RectOf(const SceneObject& object)
{
    const auto* rect = object.Find<LayoutRect>();
    const auto* canvas = object.Find<Canvas>();
    if (canvas != nullptr && (rect == nullptr || canvas->IsRoot()))
    {
        const Vector2 screen = Application::Current().ScreenSize();
        return {0, 0, screen.x, screen.y};
    }
    return rect != nullptr ? rect->LocalRect() : Rect();
}

LayoutRect& LayoutRect::Place(const RectLayout& layout)
{
    const Rect before = RectOf(Owner());
    _anchorMin = layout.anchorMin;
    _anchorMax = layout.anchorMax;
    _pivot = layout.pivot;
    _sizeDelta = layout.sizeDelta;
    // Reads the anchors and the pivot set just above, so it has to follow them.
    SetAnchoredPosition(layout.position);
    MoveChildren(before, RectOf(Owner()));
    return *this;
}

void LayoutRect::SetAnchors(Vector2 min, Vector2 max)
{
    Place({min, max, _pivot, {0, 0}, _sizeDelta});
}

Vector2 LayoutRect::AnchoredPosition() const
{
    return Vector2(Owner().LocalPosition()) - AnchorPointWithin(ParentRect());
}

void LayoutRect::SetAnchoredPosition(Vector2 position)
{
    // A root canvas stays at the origin, whatever its rectangle is told.
    if (const auto* canvas = Owner().Find<Canvas>(); canvas == nullptr || !canvas->IsRoot())
        Owner().SetLocalPosition(AnchorPointWithin(ParentRect()) + position);
}

void LayoutRect::SetSizeDelta(Vector2 sizeDelta)
{
    const Rect before = RectOf(Owner());
    _sizeDelta = sizeDelta;
    MoveChildren(before, RectOf(Owner()));
}

Rect LayoutRect::LocalRect() const
{
    // With the anchors in one point the parent's size is multiplied by zero, so the way up the
    // tree can be spared.
    return RectWithin(_anchorMin == _anchorMax ? Rect() : ParentRect());
}

Vector2 LayoutRect::WorldToLocal(Vector2 point) const
{
    const Affine toWorld = Owner().LocalToWorld();
    return toWorld.IsInvertible() ? toWorld.Inverse().Apply(point) : Vector2(0);
}

Rect LayoutRect::ParentRect() const
{
    return Owner().Parent() != nullptr ? RectOf(*Owner().Parent()) : Rect();
}

Rect LayoutRect::RectWithin(const Rect& parent) const
{
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a delta of -20 give a width of 180; a
    // pivot of 0.5 then puts the left edge at -90.
    const Vector2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Vector2 LayoutRect::AnchorPointWithin(const Rect& parent) const
{
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void LayoutRect::MoveChildren(const Rect& before, const Rect& after) const
{
    if (before == after)
        return;
    for (SceneObject* child : Owner().Children())
        if (const auto* rect = child->Find<LayoutRect>())
        {
            // Only the shift of the anchor point is added, so the child's anchored position stays
            // what it was.
            const Vector2 shift = rect->AnchorPointWithin(after) - rect->AnchorPointWithin(before);
            child->SetLocalPosition(Vector2(child->LocalPosition()) + shift);
            rect->MoveChildren(rect->RectWithin(before), rect->RectWithin(after));
        }
}

} // namespace Olvane::Platform
