/*
 * Loads a PNG into premultiplied RGBA pixels, shrinks it by averaging areas, pastes it with a
 * border and saves the bare pixels. Shrinking and pasting both read through NearestTo, which
 * clamps to the edge, so neither needs a special case at the rim of the picture it reads.
 */
#include "tools/AtlasPacker/Picture.h"

#include <glm/common.hpp>
#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace Olvane::Tools
{

Picture Picture::Load(const std::filesystem::path& png)
{
    glm::ivec2 size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(png.c_str(), &size.x, &size.y, nullptr, 4),
                                                         stbi_image_free);
    if (!data)
        throw std::runtime_error("Cannot read " + png.string());

    Picture picture(size);
    const stbi_uc* source = data.get();
    for (Pixel& pixel : picture._pixels)
    {
        const int alpha = source[3];
        // Colour is multiplied by alpha, so that clear pixels add no colour when averaged. Adding
        // 127 rounds to nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where plain
        // division would give 100.
        pixel = Pixel((glm::ivec3(source[0], source[1], source[2]) * alpha + 127) / 255, alpha);
        source += sizeof(Pixel);
    }
    return picture;
}

void Picture::SaveRaw(const std::filesystem::path& file) const
{
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(_pixels.data()), std::ssize(_pixels) * std::streamsize{sizeof(Pixel)});
    // Flushing here brings out errors that buffering would hide, and also fails if the file never
    // opened.
    if (!stream.flush())
        throw std::runtime_error("Cannot write " + file.string());
}

bool Picture::IsOpaque() const
{
    return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Picture Picture::ShrunkTo(glm::ivec2 size) const
{
    // Source pixels for each new pixel, often a fraction: 101 shrunk to 51 gives about 1.98.
    const glm::dvec2 step = glm::dvec2(_size) / glm::dvec2(size);
    Picture shrunk(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            shrunk.At({x, y}) = MeanOf(glm::dvec2(x, y) * step, glm::dvec2(x + 1, y + 1) * step);
    return shrunk;
}

Picture::Pixel Picture::MeanOf(glm::dvec2 from, glm::dvec2 to) const
{
    glm::dvec4 sum(0);
    for (int y = static_cast<int>(from.y); y < to.y; ++y)
        for (int x = static_cast<int>(from.x); x < to.x; ++x)
        {
            // The part of this source pixel that lies inside the area. Along one axis, from 1.5 to
            // 3, pixel 1 weighs 0.5 and pixel 2 weighs 1, and the sum is divided by 1.5.
            const glm::dvec2 overlap = glm::min(to, glm::dvec2(x + 1, y + 1)) - glm::max(from, glm::dvec2(x, y));
            sum += glm::dvec4(NearestTo({x, y})) * (overlap.x * overlap.y);
        }
    return glm::round(sum / ((to.x - from.x) * (to.y - from.y)));
}

void Picture::Paste(const Picture& other, glm::ivec2 corner, int margin)
{
    // Starts before the picture and ends beyond it, so `corner` must leave `margin` pixels free on
    // every side.
    for (int y = -margin; y < other._size.y + margin; ++y)
        for (int x = -margin; x < other._size.x + margin; ++x)
            At(corner + glm::ivec2(x, y)) = other.NearestTo({x, y});
}

Picture::Pixel Picture::NearestTo(glm::ivec2 point) const
{
    // A point outside takes the closest edge pixel: (-1, 5) reads (0, 5) in a picture more than 5
    // rows high.
    point = glm::clamp(point, glm::ivec2(0), _size - 1);
    return _pixels[static_cast<std::size_t>(point.y) * _size.x + point.x];
}

} // namespace Olvane::Tools
