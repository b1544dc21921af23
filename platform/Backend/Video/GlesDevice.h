#pragma once

#include "platform/Backend/Video/GlesProgram.h"
#include "platform/Backend/Video/Screenshot.h"
#include "platform/Backend/Video/Window.h"
#include "platform/Graphics/GraphicsDevice.h"

#include <map>

namespace Olvane::Platform
{

/// Draws into its window with OpenGL ES 2. Its GL objects go with the window's context.
class GlesDevice final : public GraphicsDevice
{
public:
    explicit GlesDevice(const WindowSettings& settings);

    /// Opens a window and has the running engine draw into it, in place of any other, until the engine ends.
    static GlesDevice& Install(const WindowSettings& settings);

    /// The same with no display, for tests, screenshots and benchmarks.
    static GlesDevice& InstallOffscreen(glm::ivec2 pixelSize = {720, 1280});

    Platform::Window& Window() { return _window; }

    /// Draws the scene as it is now, even while frames are skipped, and reads the whole window back.
    Screenshot Capture();

    /// Returns when everything has really been drawn.
    void Finish();

    ScreenTransform Transform() const override { return _window.Transform(); }
    void CreateAtlas(glm::ivec2 size) override;
    void UpdateAtlas(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> pixels) override;
    void BeginFrame(const ScreenTransform& transform) override;
    void DrawQuads(std::span<const Vertex> vertices, bool opaque) override;
    void ApplyEffect(const Material& material) override;
    void Present() override { _window.SwapBuffers(); }
    int DrawCallCount() const override { return _drawCallCount; }

private:
    Platform::Window _window;
    GlesProgram _spriteProgram;
    std::map<std::string, GlesProgram> _effectPrograms;
    unsigned _atlasTexture;
    unsigned _imageTexture;

    Vector2 _screenSize{0, 0};
    glm::ivec2 _viewportCorner{0, 0};
    glm::ivec2 _viewportSize{0, 0};
    int _drawCallCount = 0;
};

} // namespace Olvane::Platform
