/*
 * Reads single pixels out of a captured image and saves the whole of it as a PNG with three bytes
 * per pixel.
 */
#include "platform/Backend/Video/Screenshot.h"

#include "platform/Core/Exceptions.h"

#include <stb_image_write.h>

namespace Olvane::Platform
{

glm::ivec3 Screenshot::At(int x, int y) const
{
    const Pixel& pixel = _pixels.at(static_cast<std::size_t>(y) * _size.x + x);
    return {pixel[0], pixel[1], pixel[2]};
}

void Screenshot::SavePng(const std::filesystem::path& file) const
{
    std::vector<glm::vec<3, std::uint8_t>> rows;
    rows.reserve(_pixels.size());
    // PNG stores the top row first, so the rows go out in reverse: 2, 1, 0 for a height of 3.
    for (int y = _size.y - 1; y >= 0; --y)
        for (int x = 0; x < _size.x; ++x)
            rows.emplace_back(At(x, y));
    if (stbi_write_png(file.c_str(), _size.x, _size.y, 3, rows.data(), 0) == 0)
        throw Exception("Cannot write " + file.string());
}

} // namespace Olvane::Platform
