#pragma once

#include <glm/gtc/type_precision.hpp>

#include <filesystem>
#include <vector>

namespace Olvane::Tools
{

/// Premultiplied pixels, top row first.
class Picture
{
public:
    using Pixel = glm::u8vec4;

    explicit Picture(glm::ivec2 size) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, Pixel(0)) {}

    static Picture Load(const std::filesystem::path& png);
    void SaveRaw(const std::filesystem::path& file) const;

    glm::ivec2 Size() const { return _size; }
    bool IsOpaque() const;

    /// Each new pixel is the mean of the area that it covers.
    Picture ShrunkTo(glm::ivec2 size) const;

    /// Repeats the other picture's outermost pixels into a margin around it, so that filtering at its edge never picks
    /// up a neighbour.
    void Paste(const Picture& other, glm::ivec2 corner, int margin);

private:
    Pixel& At(glm::ivec2 point) { return _pixels[static_cast<std::size_t>(point.y) * _size.x + point.x]; }
    Pixel NearestTo(glm::ivec2 point) const;
    Pixel MeanOf(glm::dvec2 from, glm::dvec2 to) const;

    glm::ivec2 _size;
    std::vector<Pixel> _pixels;
};

} // namespace Olvane::Tools
