#pragma once

#include "platform/Graphics/ScreenTransform.h"
#include "platform/Graphics/Vertex.h"

#include <span>

namespace Olvane::Platform
{

class Material;

/// All that the renderer needs from a window and its graphics API.
class GraphicsDevice
{
public:
    virtual ~GraphicsDevice() = default;

    /// For the window as it is now.
    virtual ScreenTransform Transform() const = 0;

    /// Replaces the one texture by an empty one.
    virtual void CreateAtlas(glm::ivec2 size) = 0;
    virtual void UpdateAtlas(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> pixels) = 0;

    /// Clears the window to black.
    virtual void BeginFrame(const ScreenTransform& transform) = 0;

    /// Four vertices for each quad. Opaque quads replace what lies under them, which is cheaper than blending.
    virtual void DrawQuads(std::span<const Vertex> vertices, bool opaque) = 0;

    /// Replaces what has been drawn so far by its copy through the material.
    virtual void ApplyEffect(const Material& material) = 0;

    virtual void Present() = 0;

    /// Since the frame began.
    virtual int DrawCallCount() const = 0;
};

} // namespace Olvane::Platform
