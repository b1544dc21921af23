/*
 * Draws batches of textured quads with OpenGL ES 2, and full-screen effects over what is drawn so
 * far. A frame starts with BeginFrame, which stores the sizes and the viewport that ApplyEffect
 * uses later. The methods lean on GL state that lasts between calls: the atlas texture, one vertex
 * buffer and one index buffer stay bound, and the sprite program stays in use. Whatever changes
 * that state must put it back, as ApplyEffect does at its end.
 */
#include "platform/Backend/Video/GlesDevice.h"

#include "platform/Core/Exceptions.h"
#include "platform/Graphics/Material.h"
#include "platform/Graphics/Renderer.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstddef>

namespace Olvane::Platform
{

namespace
{

/// As many as 16-bit indices can reach.
constexpr std::size_t MaxVerticesPerCall = 65536;

// Colors are premultiplied by alpha. A full flash replaces the color by white times alpha: a texel
// of (0.2, 0.1, 0, 0.5) becomes (0.5, 0.5, 0.5, 0.5) before the tint.
constexpr const char* SpriteShaderSource = R"(
precision highp float;
uniform sampler2D atlas;
varying vec2 uv;
varying vec4 color;
varying float flash;

void main()
{
    vec4 texel = texture2D(atlas, uv);
    gl_FragColor = vec4(mix(texel.rgb, texel.aaa, flash), texel.a) * color;
})";

// Leaves the new texture bound. There are no mipmaps, which the default minifying filter would
// need, and OpenGL ES 2 requires clamping for sizes that are not powers of two.
GLuint CreateTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void BindNewBuffer(GLenum target)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

void SetUpQuadIndices()
{
    std::vector<GLushort> indices;
    // Each quad is two triangles that share the diagonal from corner 0 to 2; the second quad gets
    // 4, 5, 6, 4, 6, 7. The last one starts at 65532, so its indices still fit in 16 bits.
    for (std::size_t first = 0; first < MaxVerticesPerCall; first += 4)
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(first + corner));
    BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void SetUpVertexLayout()
{
    const auto describe = [](GlesProgram::Attribute attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
        const auto* start = reinterpret_cast<const void*>(offset);
        // Only bytes are normalized, so a color value of 255 reaches the shader as 1. The pointer
        // refers to the buffer bound now, so DrawQuads must refill that buffer and not bind
        // another.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
    };
    BindNewBuffer(GL_ARRAY_BUFFER);
    describe(GlesProgram::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(GlesProgram::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(GlesProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(GlesProgram::Flash, 1, GL_FLOAT, offsetof(Vertex, flash));
}

} // namespace

GlesDevice::GlesDevice(const WindowSettings& settings)
    : _window(settings), _spriteProgram("for sprites", SpriteShaderSource), _atlasTexture(CreateTexture()),
      _imageTexture(CreateTexture())
{
    SetUpQuadIndices();
    SetUpVertexLayout();
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

GlesDevice& GlesDevice::Install(const WindowSettings& settings)
{
    // Takes the old device out before the new one opens its window and context.
    Renderer::Current().Install(nullptr);
    auto device = std::make_unique<GlesDevice>(settings);
    GlesDevice& installed = *device;
    Renderer::Current().Install(std::move(device));
    return installed;
}

GlesDevice& GlesDevice::InstallOffscreen(glm::ivec2 pixelSize)
{
    return Install({.size = pixelSize, .output = VideoOutput::Offscreen});
}

Screenshot GlesDevice::Capture()
{
    Renderer::Current().Draw();
    const glm::ivec2 size = _window.PixelSize();
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return {size, std::move(pixels)};
}

void GlesDevice::Finish()
{
    glFinish();
}

void GlesDevice::CreateAtlas(glm::ivec2 size)
{
    // Only reserves the space; UpdateAtlas fills it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (glGetError() != GL_NO_ERROR)
        throw FatalException(fmt::format("The graphics device has no room for a texture of {} x {}.", size.x, size.y));
}

void GlesDevice::UpdateAtlas(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> pixels)
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void GlesDevice::BeginFrame(const ScreenTransform& transform)
{
    _screenSize = transform.ScreenSize();
    _viewportCorner = transform.Viewport().Min();
    _viewportSize = transform.Viewport().Size();
    _drawCallCount = 0;

    glViewport(_viewportCorner.x, _viewportCorner.y, _viewportSize.x, _viewportSize.y);
    // Clearing ignores the viewport, so bars around the picture turn black too.
    glClear(GL_COLOR_BUFFER_BIT);
    _spriteProgram.Use(_screenSize);
}

void GlesDevice::DrawQuads(std::span<const Vertex> vertices, bool opaque)
{
    (opaque ? glDisable : glEnable)(GL_BLEND);
    while (!vertices.empty())
    {
        // Vertices come in fours and the limit is a multiple of 4, so no quad is split: 70000
        // vertices go as 65536 and 4464, the latter with 6696 indices.
        const std::span<const Vertex> batch = vertices.first(std::min(vertices.size(), MaxVerticesPerCall));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size_bytes()), batch.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        ++_drawCallCount;
        vertices = vertices.subspan(batch.size());
    }
}

void GlesDevice::ApplyEffect(const Material& material)
{
    // Compiled on first use and kept by source, so materials with the same source share a program.
    const GlesProgram& program =
        _effectPrograms.try_emplace(material.ShaderSource(), material.Name(), material.ShaderSource()).first->second;
    program.Use(_screenSize);
    for (const auto& [parameter, value] : material.AllFloats())
        program.SetFloat(parameter, value);

    glBindTexture(GL_TEXTURE_2D, _imageTexture);
    // A shader cannot sample the framebuffer it is drawing to, so it gets a copy of the viewport.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, _viewportCorner.x, _viewportCorner.y, _viewportSize.x, _viewportSize.y,
                     0);
    const auto corner = [this](Vector2 uv) { return Vertex{uv * _screenSize, uv, {255, 255, 255, 255}, 0}; };
    DrawQuads(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, true);

    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    _spriteProgram.Use(_screenSize);
}

} // namespace Olvane::Platform
