#pragma once

#include "platform/Core/Math.h"

namespace Olvane::Platform
{

enum class TextAlign
{
    Left,
    Center,
    Right
};

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom
};

/// A copy of the text behind it: offset and dark for a drop shadow, blurred and bright for a glow. The label's colour
/// tints it, too.
struct TextShadow
{
    Color color{0, 0, 0, 0};
    Vector2 offset{0, 0};
    float blur = 0;

    bool operator==(const TextShadow&) const = default;
};

/// How a text is set in its box. Lengths are logical pixels.
struct TextStyle
{
    float size = 32;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    /// Breaks lines at the box's width: between words where it can.
    bool wrap = false;

    /// Cuts off what sticks out of the box. Lines beyond it cost nothing, unless the text is aligned to the middle.
    bool clip = false;

    /// Takes a smaller size where the text would not fit the box.
    bool shrinkToFit = false;

    float letterSpacing = 0;

    /// From one baseline to the next, as a multiple of the size.
    float lineHeight = 1.2F;
    TextShadow shadow = {};

    bool operator==(const TextStyle&) const = default;
};

} // namespace Olvane::Platform
