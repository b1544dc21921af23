#pragma once

#include "platform/Graphics/Vertex.h"

#include <filesystem>
#include <vector>

namespace Olvane::Platform
{

/// A window's pixels, read back.
class Screenshot
{
public:
    /// The bottom row comes first.
    Screenshot(glm::ivec2 size, std::vector<Pixel> pixels) : _size(size), _pixels(std::move(pixels)) {}

    glm::ivec2 Size() const { return _size; }

    /// Red, green and blue from 0 to 255. Like the screen, it counts from the lower left corner.
    glm::ivec3 At(int x, int y) const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    glm::ivec2 _size;
    std::vector<Pixel> _pixels;
};

} // namespace Olvane::Platform
