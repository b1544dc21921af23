/*
 * Lays text out lazily and draws it glyph by glyph, first as an optional shadow and then as the
 * text itself. The setters only mark the layout stale; Layout arranges it again when something
 * asks for it, and drawing and caret lookup both go through there. Each layer takes glyph patches
 * from the cache, snaps them to pixels and cuts them at the clip bounds.
 */
#include "platform/UI/TextLabel.h"

#include "platform/Graphics/DrawList.h"
#include "platform/Graphics/Text/Font.h"
#include "platform/Graphics/Text/GlyphCache.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/LayoutRect.h"

namespace Olvane::Platform
{

namespace
{

/// Glyphs are only crisp when their pixels fall on the window's.
Vector2 SnappedToPixels(Vector2 point, const GlyphCache& glyphs)
{
    return glm::round(point * glyphs.PixelsPerUnit()) / glyphs.PixelsPerUnit();
}

} // namespace

void TextLabel::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    _isLayoutStale = true;
}

void TextLabel::SetStyle(const TextStyle& style)
{
    _style = style;
    _isLayoutStale = true;
}

float TextLabel::CaretX(std::size_t byteOffset) const
{
    return Layout().CaretX(byteOffset);
}

void TextLabel::Draw(DrawList& list) const
{
    if (_text.empty())
        return;
    if (_style.shadow.color.a > 0)
        DrawLayer(list, _style.shadow);
    DrawLayer(list, {.color = {1, 1, 1, 1}});
}

void TextLabel::DrawLayer(DrawList& list, const TextShadow& layer) const
{
    const TextLayout& layout = Layout();
    const std::optional<Rect> bounds = ClipBounds();
    Affine toWorld = Owner().LocalToWorld();
    // At 2 pixels per unit, an origin of 10.3 is 20.6 pixels, rounds to 21 and becomes 10.5.
    toWorld.origin = SnappedToPixels(toWorld.origin, list.Glyphs());

    for (const PlacedGlyph& glyph : layout.Glyphs())
    {
        if (glyph.character <= U' ')
            continue;
        Patch patch = list.Glyphs().Find(glyph.character, layout.FontSize(), layer.blur);
        const Vector2 pen = SnappedToPixels(glyph.position + layer.offset, list.Glyphs());
        patch.area.x += pen.x;
        patch.area.y += pen.y;
        list.AddPatch(toWorld, bounds ? patch.ClippedTo(*bounds) : patch, layer.color, Blend());
    }
}

std::optional<Rect> TextLabel::ClipBounds() const
{
    // Without a value nothing is cut. The box is read straight from the stored layout, so Layout
    // has to run first, as it does in DrawLayer.
    if (!_window)
        return _style.clip && _layout.Box().Size() != Vector2(0) ? std::optional(_layout.Box()) : std::nullopt;

    const Affine toWorld = Owner().LocalToWorld();
    // The bounds are an empty rectangle here, not a missing one, which would mean no cutting.
    if (!toWorld.IsInvertible())
        return Rect();
    const Affine fromWindow = toWorld.Inverse() * _window->Owner().LocalToWorld();
    const Rect window = _window->LocalRect();
    const Vector2 corner = fromWindow.Apply(window.Min());
    const Vector2 size = fromWindow.ApplyToDirection(window.Size());
    return Rect{corner.x, corner.y, size.x, size.y};
}

const TextLayout& TextLabel::Layout() const
{
    const Rect box = LayoutRect::RectOf(Owner());
    // The label is not told when its rectangle is resized, so the box is compared each time.
    if (_isLayoutStale || box != _layout.Box())
        _layout.Arrange(_text, _style, box, Font::Default());
    _isLayoutStale = false;
    return _layout;
}

} // namespace Olvane::Platform
