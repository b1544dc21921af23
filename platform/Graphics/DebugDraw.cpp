/*
 * Stores lines per engine, draws them as thin quads while shown and ages them whether shown or
 * not; Draw has to come before DropExpired in a frame, or a line of zero duration is gone unseen.
 */
#include "platform/Graphics/DebugDraw.h"

#include "platform/Core/Time.h"
#include "platform/Graphics/DrawList.h"

namespace Olvane::Platform
{

void DebugDraw::Line(Vector3 from, Vector3 to, Color color, float duration)
{
    PerEngine<DebugDraw>()._lines.push_back({from, to, color, duration});
}

std::span<const DebugLine> DebugDraw::Lines()
{
    return PerEngine<DebugDraw>()._lines;
}

void DebugDraw::SetShown(bool shown)
{
    PerEngine<DebugDraw>()._isShown = shown;
}

void DebugDraw::Draw(DrawList& list)
{
    if (!PerEngine<DebugDraw>()._isShown)
        return;

    const Patch stroke{{0, -1, 1, 2}, list.UvOf(nullptr)};
    for (const DebugLine& line : Lines())
    {
        // The stroke runs from 0 to 1 along the line and from -1 to 1 across it, so a unit normal
        // makes it two units thick.
        const Vector2 way = line.to - line.from;
        list.AddPatch({way, NormalizedOrZero(Perpendicular(way)), line.from}, stroke, line.color, Blend::Normal);
    }
}

void DebugDraw::DropExpired()
{
    auto& lines = PerEngine<DebugDraw>()._lines;
    for (DebugLine& line : lines)
        line.duration -= Time::FrameTime();
    std::erase_if(lines, [](const DebugLine& line) { return line.duration <= 0; });
}

} // namespace Olvane::Platform
