#pragma once

#include "platform/Graphics/GraphicsDevice.h"

namespace Olvane::Testing
{

/// A window that shows nothing. The renderer does all of its own work for it, and no driver does any.
class BlindDevice final : public Platform::GraphicsDevice
{
public:
    /// Hands a new one to the renderer, which owns it.
    static BlindDevice& Install(glm::ivec2 windowSize);

    void Resize(glm::ivec2 windowSize) { _windowSize = windowSize; }

    Platform::ScreenTransform Transform() const override;
    void CreateAtlas(glm::ivec2 size) override { _atlasSize = size; }

    /// Throws when the pixels would not land inside the atlas.
    void UpdateAtlas(glm::ivec2 corner, glm::ivec2 size, std::span<const Platform::Pixel> pixels) override;

    void BeginFrame(const Platform::ScreenTransform& /*transform*/) override { _drawCallCount = 0; }
    void DrawQuads(std::span<const Platform::Vertex> vertices, bool opaque) override;
    void ApplyEffect(const Platform::Material& /*material*/) override { ++_drawCallCount; }
    void Present() override {}
    int DrawCallCount() const override { return _drawCallCount; }

private:
    glm::ivec2 _windowSize{0, 0};
    glm::ivec2 _atlasSize{0, 0};
    int _drawCallCount = 0;
};

} // namespace Olvane::Testing
