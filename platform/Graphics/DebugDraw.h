#pragma once

#include "platform/Core/Math.h"

#include <span>
#include <vector>

namespace Olvane::Platform
{

class DrawList;

struct DebugLine
{
    Vector3 from;
    Vector3 to;
    Color color;

    /// Seconds of scaled time that it has left.
    float duration = 0;
};

/// Coloured lines over the play field that help a developer see what the code does. They are hidden until switched on.
class DebugDraw
{
public:
    /// A line lasts for its duration, and at least until the frame is drawn.
    static void Line(Vector3 from, Vector3 to, Color color, float duration = 0);
    static void Ray(Vector3 from, Vector3 direction, Color color) { Line(from, from + direction, color); }

    static std::span<const DebugLine> Lines();
    static void SetShown(bool shown);

    static void Draw(DrawList& list);
    static void DropExpired();

private:
    std::vector<DebugLine> _lines;
    bool _isShown = false;
};

} // namespace Olvane::Platform
