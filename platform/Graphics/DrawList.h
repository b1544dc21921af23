#pragma once

#include "platform/Core/Math.h"
#include "platform/Graphics/Blend.h"
#include "platform/Graphics/Vertex.h"

#include <array>
#include <span>
#include <vector>

namespace Olvane::Platform
{

class Atlas;
class GlyphCache;
class Sprite;

/// One sprite, placed by its centre.
struct SpriteQuad
{
    /// Null draws a solid rectangle.
    const Sprite* sprite = nullptr;
    Vector2 center{0, 0};
    Vector2 size{1, 1};
    float rotation = 0;
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Normal;
};

/// A corner of a shape, with the point of the atlas that it shows.
struct Corner
{
    Vector2 position;
    Vector2 uv;
    Color color{1, 1, 1, 1};
};

/// An upright rectangle and the part of the atlas that it shows.
struct Patch
{
    Rect area;
    Rect uv;

    /// The point of the atlas at a point of the area.
    Vector2 UvAt(Vector2 point) const;

    /// The part that lies within the bounds. Its area is empty when there is none.
    Patch ClippedTo(const Rect& bounds) const;
};

/// Collects a frame's shapes, back to front. They all come from one texture and are premultiplied, so sprites, text
/// and additive light share one draw call.
class DrawList
{
public:
    DrawList(const Atlas& atlas, GlyphCache& glyphs) : _atlas(atlas), _glyphs(glyphs) {}

    void AddSprite(const SpriteQuad& quad);

    /// The corners go round the shape. A triangle repeats its last one.
    void AddQuad(const std::array<Corner, 4>& corners, Blend blend);
    void AddPatch(const Affine& toWorld, const Patch& patch, Color color, Blend blend);

    /// Where a sprite lies in the atlas; for null, a solid white spot.
    Rect UvOf(const Sprite* sprite) const;
    GlyphCache& Glyphs() const { return _glyphs; }

    /// Added to the positions of the shapes that follow.
    void SetViewOffset(Vector2 offset) { _viewOffset = offset; }

    /// Multiplies the colours of the shapes that follow.
    void SetTint(Color tint) { _tint = tint; }

    /// Lights the shapes that follow up toward white, from 0 to 1.
    void SetFlash(float amount) { _flash = amount; }

    /// Four for each shape.
    std::span<const Vertex> Vertices() const { return _vertices; }
    void Clear() { _vertices.clear(); }

    /// How many vertices from this one on belong to shapes that let nothing shine through.
    std::size_t CountOpaqueAt(std::size_t first) const;

private:
    void AddVertex(Vector2 position, Vector2 uv, Pixel color);
    Pixel Pack(Color color, Blend blend) const;

    const Atlas& _atlas;
    GlyphCache& _glyphs;
    std::vector<Vertex> _vertices;
    Vector2 _viewOffset{0, 0};
    Color _tint{1, 1, 1, 1};
    float _flash = 0;
};

} // namespace Olvane::Platform
