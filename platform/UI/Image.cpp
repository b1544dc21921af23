/*
 * Turns a sprite or a plain rectangle into patches and quads on a draw list. Draw takes the
 * rectangle and its atlas region as one patch, then hands it to one of two paths: a straight one
 * that slices and clips, or a round one that builds a fan of quads. Both work in the object's own
 * space and pass its world transform on or apply it last. The fill amount is limited when it is
 * set, the flash only when it is drawn.
 */
#include "platform/UI/Image.h"

#include "platform/Graphics/DrawList.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/LayoutRect.h"

#include <algorithm>
#include <cmath>

namespace Olvane::Platform
{

namespace
{

/// One of the three strips that slicing makes along an axis: where it lies, and which part of the atlas it shows.
struct SliceStrip
{
    float start;
    float length;
    float uvStart;
    float uvLength;
};

std::array<SliceStrip, 3> Slice(const SliceStrip& whole, float spriteLength, float low, float high)
{
    // Where the two borders do not fit, they shrink alike.
    const float squeeze = low + high > whole.length ? whole.length / (low + high) : 1;
    // The atlas shares are taken before the squeeze, so a shrunken strip still shows its whole
    // border. With borders of 30 and 30 on a sprite 100 long, drawn 40 long, each strip shows 0.3
    // of the region in a length of 20, and the middle gets length 0.
    const float uvLow = whole.uvLength * low / spriteLength;
    const float uvHigh = whole.uvLength * high / spriteLength;
    low *= squeeze;
    high *= squeeze;
    return {{{whole.start, low, whole.uvStart, uvLow},
             {whole.start + low, whole.length - low - high, whole.uvStart + uvLow, whole.uvLength - uvLow - uvHigh},
             {whole.start + whole.length - high, high, whole.uvStart + whole.uvLength - uvHigh, uvHigh}}};
}

/// Where a hand that has turned clockwise from the top meets the rectangle's edge.
Vector2 EdgePoint(const Rect& rect, float degrees)
{
    const Vector2 hand = Rotated({0, 1}, -degrees);
    // Dividing by the larger component stretches the hand to the edge of a square reaching from -1
    // to 1, and half the size then fits that square to the rectangle. So 45 degrees meets the
    // corner whatever the proportions.
    return rect.Center() + hand / std::max(std::abs(hand.x), std::abs(hand.y)) * rect.Size() / 2.0F;
}

} // namespace

void Image::SetFillAmount(float amount)
{
    _fillAmount = LimitedToUnit(amount);
}

Rect Image::LocalRect() const
{
    if (const auto* rect = Owner().Find<LayoutRect>())
        return rect->LocalRect();
    const Vector2 size = _sprite ? _sprite->Size() : Vector2(0);
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

bool Image::ContainsWorldPoint(Vector2 point) const
{
    const Affine toWorld = Owner().LocalToWorld();
    return toWorld.IsInvertible() && LocalRect().Contains(toWorld.Inverse().Apply(point));
}

void Image::Draw(DrawList& list) const
{
    const Patch whole{LocalRect(), list.UvOf(_sprite.Get())};
    if (whole.area.width <= 0 || whole.area.height <= 0)
        return;

    const bool isRound =
        _fillDirection == FillDirection::Clockwise || _fillDirection == FillDirection::CounterClockwise;
    list.SetFlash(LimitedToUnit(_flash));
    if (isRound && _fillAmount < 1)
        DrawSector(list, whole);
    else
        DrawStraight(list, whole);
    // The flash is state of the list, so it is cleared for whatever is drawn next.
    list.SetFlash(0);
}

void Image::DrawStraight(DrawList& list, const Patch& whole) const
{
    const auto& [area, uv] = whole;
    // A partial fill cuts the picture and does not squeeze it: at 0.25, a width of 200 shows its
    // first 50.
    Rect filled = area;
    (_fillDirection == FillDirection::Upward ? filled.height : filled.width) *= _fillAmount;

    const Affine toWorld = Owner().LocalToWorld();
    const auto add = [&](const Patch& patch) {
        list.AddPatch(toWorld, _fillAmount < 1 ? patch.ClippedTo(filled) : patch, {1, 1, 1, 1}, Blend());
    };
    if (!_sprite || _borders == SliceBorders())
    {
        add(whole);
        return;
    }

    const Vector2 size = _sprite->Size();
    for (const SliceStrip& y : Slice({area.y, area.height, uv.y, uv.height}, size.y, _borders.bottom, _borders.top))
        for (const SliceStrip& x : Slice({area.x, area.width, uv.x, uv.width}, size.x, _borders.left, _borders.right))
            add({{x.start, y.start, x.length, y.length}, {x.uvStart, y.uvStart, x.uvLength, y.uvLength}});
}

void Image::DrawSector(DrawList& list, const Patch& whole) const
{
    const Affine toWorld = Owner().LocalToWorld();
    const auto corner = [&](Vector2 point) { return Corner{toWorld.Apply(point), whole.UvAt(point)}; };
    const float turn = _fillDirection == FillDirection::Clockwise ? 1 : -1;
    const auto edge = [&](float degrees) { return corner(EdgePoint(whole.area, degrees * turn)); };

    // One kite for each quarter: from the centre, round the rectangle's corner.
    const float sweep = _fillAmount * 360;
    // The last kite folds up where the sweep ends. At 0.6 the sweep is 216 degrees: the quarters
    // from 0, 90 and 180 are drawn, and the third has both its last corners at 216.
    for (const float start : {0.0F, 90.0F, 180.0F, 270.0F})
        if (start < sweep)
            list.AddQuad({corner(whole.area.Center()), edge(start), edge(std::min(start + 45, sweep)),
                          edge(std::min(start + 90, sweep))},
                         Blend());
}

} // namespace Olvane::Platform
