/*
 * Stands in for a graphics device by keeping two sizes and a count of draw calls. Install hands
 * the device to the renderer and returns a reference through which a test can resize it or read
 * the count.
 */
#include "tests/support/BlindDevice.h"

#include "platform/Core/Application.h"
#include "platform/Core/Exceptions.h"
#include "platform/Graphics/Renderer.h"

namespace Olvane::Testing
{

using namespace Platform;

BlindDevice& BlindDevice::Install(glm::ivec2 windowSize)
{
    auto device = std::make_unique<BlindDevice>();
    // Taken before the move below, which leaves `device` empty but the object where it is.
    BlindDevice& installed = *device;
    installed.Resize(windowSize);
    Renderer::Current().Install(std::move(device));
    return installed;
}

ScreenTransform BlindDevice::Transform() const
{
    return {Application::Current().ScreenSize(), _windowSize, _windowSize};
}

void BlindDevice::UpdateAtlas(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> pixels)
{
    const glm::ivec2 end = corner + size;
    if (corner.x < 0 || corner.y < 0 || end.x > _atlasSize.x || end.y > _atlasSize.y ||
        std::ssize(pixels) != std::ptrdiff_t{size.x} * size.y)
        throw ArgumentException("The pixels do not fit the atlas.");
}

void BlindDevice::DrawQuads(std::span<const Vertex> vertices, bool /*opaque*/)
{
    // An empty batch does not count as a draw call.
    if (!vertices.empty())
        ++_drawCallCount;
}

} // namespace Olvane::Testing
