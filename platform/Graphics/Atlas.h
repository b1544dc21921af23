#pragma once

#include "platform/Graphics/AtlasIndex.h"

namespace Olvane::Platform
{

class GraphicsDevice;
class Sprite;

/// The one texture that everything is drawn from: the packed sprites, then a solid strip, then room for glyphs.
class Atlas
{
public:
    /// The atlas whose pixels are nearest to the window's. Choosing it here spares the memory and the time of mipmaps.
    static float DensityFor(float pixelsPerUnit);

    /// Makes the device's texture and fills it.
    Atlas(GraphicsDevice& device, float density);

    float Density() const { return _density; }
    glm::ivec2 Size() const { return _size; }
    int FirstGlyphRow() const;

    /// Rows count downward, so the rectangle starts at the picture's lower left corner and has a negative height.
    Rect UvOf(glm::ivec2 corner, glm::ivec2 size) const;

    /// For null, or a sprite that has no picture, a solid white spot.
    Rect UvOf(const Sprite* sprite) const;

    bool IsOpaqueAt(Vector2 uv) const;

private:
    void UploadSprites(GraphicsDevice& device) const;

    float _density;
    AtlasIndex _index;
    glm::ivec2 _size;
};

} // namespace Olvane::Platform
