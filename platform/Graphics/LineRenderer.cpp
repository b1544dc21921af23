/*
 * Draws a line as a chain of quads between ribs, which are cuts across the ribbon at its points.
 * Draw measures the whole length first, so that it can give each rib its share of it. AddSegment
 * then splits the way between two ribs at the gradient's keys, and AddStretch turns each piece
 * into one quad.
 */
#include "platform/Graphics/LineRenderer.h"

#include "platform/Core/Exceptions.h"
#include "platform/Graphics/DrawList.h"
#include "platform/Scene/SceneObject.h"

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

/// A cut across a ribbon.
struct Rib
{
    Vector2 center;
    Vector2 toEdge;

    /// From 0 at the first point to 1 at the last.
    float along = 0;
};

Rib RibBetween(const Rib& from, const Rib& to, float along)
{
    const float share = (along - from.along) / (to.along - from.along);
    return {glm::mix(from.center, to.center, share), glm::mix(from.toEdge, to.toEdge, share), along};
}

/// Across the mean of the two segments that meet at the point.
Vector2 NormalAt(const std::vector<Vector3>& points, std::size_t index)
{
    const Vector2 point = points[index];
    // At an end the missing neighbour is the point itself, which gives a zero direction and leaves
    // the other segment to decide. Where a line turns straight back the two cancel out, and the
    // ribbon narrows to nothing.
    const Vector2 before = points[index > 0 ? index - 1 : index];
    const Vector2 after = points[std::min(index + 1, points.size() - 1)];
    return Perpendicular(NormalizedOrZero(NormalizedOrZero(point - before) + NormalizedOrZero(after - point)));
}

void AddStretch(DrawList& list, const LineRenderer& line, const Rib& from, const Rib& to)
{
    const Affine toWorld = line.IsLocal() ? line.Owner().LocalToWorld() : Affine();
    const Patch texture{{0, -1, 1, 2}, list.UvOf(line.Sprite())};
    const auto corner = [&](const Rib& rib, float side) {
        return Corner{toWorld.Apply(rib.center + rib.toEdge * side), texture.UvAt({rib.along, side}),
                      line.Gradient().ColorAt(rib.along)};
    };
    list.AddQuad({corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1)}, line.Blend());
}

/// Cut at every key of the gradient, or a line of two points would show only its two end colours.
void AddSegment(DrawList& list, const LineRenderer& line, Rib from, const Rib& to)
{
    // Relies on sorted keys, since `from` moves forward. The strict comparisons keep RibBetween
    // from dividing by zero: a key at 0.5 cuts 0 to 1 into two stretches, and a second key there
    // adds none.
    for (const Gradient::Key& key : line.Gradient().Keys())
        if (key.position > from.along && key.position < to.along)
        {
            const Rib cut = RibBetween(from, to, key.position);
            AddStretch(list, line, from, cut);
            from = cut;
        }
    AddStretch(list, line, from, to);
}

} // namespace

void LineRenderer::SetPointCount(int count)
{
    _points.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::Draw(DrawList& list) const
{
    // Fewer than two points leave this at 0, so the return comes before the first point is read.
    // Segments of 30 and 10 put the ribs at 0, 0.75 and 1.
    float length = 0;
    for (std::size_t index = 1; index < _points.size(); ++index)
        length += PlanarDistance(_points[index - 1], _points[index]);
    if (length <= NegligibleLength)
        return;

    const float halfWidth = _width * _widthMultiplier / 2;
    Rib from{_points[0], NormalAt(_points, 0) * halfWidth};
    for (std::size_t index = 1; index < _points.size(); ++index)
    {
        const float along = from.along + PlanarDistance(_points[index - 1], _points[index]) / length;
        const Rib to{_points[index], NormalAt(_points, index) * halfWidth, along};
        AddSegment(list, *this, from, to);
        from = to;
    }
}

std::size_t LineRenderer::Checked(int index) const
{
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= PointCount())
        throw ArgumentOutOfRangeException("index");
    return static_cast<std::size_t>(index);
}

} // namespace Olvane::Platform
