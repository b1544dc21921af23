/*
 * Turns each shape into four vertices in one buffer. AddSprite goes through AddPatch, while
 * AddQuad takes its corners as they are; both end in Pack and AddVertex, which apply the tint,
 * view offset and flash in force at that moment, so a later change leaves earlier shapes alone.
 * Clear empties the buffer but keeps those three.
 */
#include "platform/Graphics/DrawList.h"

#include "platform/Graphics/Atlas.h"

#include <algorithm>
#include <cmath>

namespace Olvane::Platform
{

Vector2 Patch::UvAt(Vector2 point) const
{
    return uv.Min() + (point - area.Min()) / area.Size() * uv.Size();
}

Patch Patch::ClippedTo(const Rect& bounds) const
{
    const Vector2 min = glm::max(area.Min(), bounds.Min());
    const Vector2 max = glm::min(area.Min() + area.Size(), bounds.Min() + bounds.Size());
    // Also catches an empty area, for which UvAt would divide by zero.
    if (min.x >= max.x || min.y >= max.y)
        return {};

    const Vector2 uvMin = UvAt(min);
    const Vector2 uvSize = UvAt(max) - uvMin;
    return {{min.x, min.y, max.x - min.x, max.y - min.y}, {uvMin.x, uvMin.y, uvSize.x, uvSize.y}};
}

void DrawList::AddSprite(const SpriteQuad& quad)
{
    const Vector2 heading = Rotated({1, 0}, quad.rotation);
    const Affine toWorld{heading * quad.size.x, Perpendicular(heading) * quad.size.y, quad.center};
    AddPatch(toWorld, {{-0.5F, -0.5F, 1, 1}, UvOf(quad.sprite)}, quad.color, quad.blend);
}

void DrawList::AddPatch(const Affine& toWorld, const Patch& patch, Color color, Blend blend)
{
    const auto& [area, uv] = patch;
    if (area.width <= 0 || area.height <= 0)
        return;

    const Pixel packed = Pack(color, blend);
    // The order goes round the patch, so the first and third vertices are opposite corners, whose
    // mean CountOpaqueAt takes as the middle.
    AddVertex(toWorld.Apply(area.Min()), uv.Min(), packed);
    AddVertex(toWorld.Apply({area.Right(), area.y}), {uv.Right(), uv.y}, packed);
    AddVertex(toWorld.Apply({area.Right(), area.Top()}), {uv.Right(), uv.Top()}, packed);
    AddVertex(toWorld.Apply({area.x, area.Top()}), {uv.x, uv.Top()}, packed);
}

void DrawList::AddQuad(const std::array<Corner, 4>& corners, Blend blend)
{
    for (const Corner& corner : corners)
        AddVertex(corner.position, corner.uv, Pack(corner.color, blend));
}

Rect DrawList::UvOf(const Sprite* sprite) const
{
    return _atlas.UvOf(sprite);
}

// Walks whole quads, so `first` must be a multiple of four, and stops at the first one that isn't
// opaque. Additive shapes have alpha 0 and so never count.
std::size_t DrawList::CountOpaqueAt(std::size_t first) const
{
    const auto isOpaque = [this](std::span<const Vertex> quad) {
        return std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color[3] == 255; }) &&
               _atlas.IsOpaqueAt((quad[0].uv + quad[2].uv) / 2.0F);
    };
    std::size_t end = first;
    while (end < _vertices.size() && isOpaque(Vertices().subspan(end, 4)))
        end += 4;
    return end - first;
}

void DrawList::AddVertex(Vector2 position, Vector2 uv, Pixel color)
{
    _vertices.push_back({position + _viewOffset, uv, color, _flash});
}

Pixel DrawList::Pack(Color color, Blend blend) const
{
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::lrint(value * 255)); };

    // Tinted before the limits, so a tint above 1 can brighten a dark colour. White at alpha 0.5
    // packs to 128 in every channel, but to alpha 0 when additive.
    color *= _tint;
    const float alpha = LimitedToUnit(color.a);

    // Light is a colour that hides nothing of what lies under it.
    return {toByte(LimitedToUnit(color.r) * alpha), toByte(LimitedToUnit(color.g) * alpha),
            toByte(LimitedToUnit(color.b) * alpha), toByte(blend == Blend::Additive ? 0 : alpha)};
}

} // namespace Olvane::Platform
