// atlas-packer LIST FOLDER: packs the pictures that LIST names, one "name zoom" a line, into atlases of 1, 1.5 and 2
// pixels for each logical pixel. platform/Graphics/AtlasIndex.h describes what it writes.

#include "tools/AtlasPacker/Picture.h"

#include <fmt/os.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <fstream>

namespace
{

using Olvane::Tools::Picture;
namespace fs = std::filesystem;

// The border around each picture, in pixels. Paste fills it with copies of the picture's edge, so
// that smoothed sampling at the rim does not pick up a neighbour.
constexpr int Margin = 1;
constexpr float WidthPerDensity = 2048;

/// Leaves the run time room for its glyphs in a texture of 4096 rows, which every device offers.
constexpr int MaxHeight = 3072;

// A picture from the list. Its logical size is the same in every atlas, while `picture` is shrunk
// to suit each density.
struct Source
{
    std::string name;
    Picture picture;
    glm::ivec2 logicalSize;
};

std::vector<Source> LoadSources(const fs::path& list)
{
    std::ifstream lines(list);
    std::vector<Source> sources;
    std::string name;
    for (int zoom = 0; lines >> name >> zoom;)
    {
        Picture picture = Picture::Load(list.parent_path() / (name + ".png"));
        // Rounds up, so that no part of a pixel is lost: 101 pixels at zoom 2 make (101 + 1) / 2 =
        // 51 logical ones.
        const glm::ivec2 logicalSize = (picture.Size() + zoom - 1) / zoom;
        sources.push_back({name, std::move(picture), logicalSize});
    }
    // Reading stops at the first failure. At the end of the list that is expected; a zoom that is
    // no number, or a list that cannot be opened, stops it without reaching the end.
    if (!lines.eof())
        throw std::runtime_error("Cannot read " + list.string());
    return sources;
}

// Takes the sources by value, so that each density shrinks the full pictures and not those already
// shrunk for another.
std::vector<Source> ShrunkTo(float density, std::vector<Source> sources)
{
    for (Source& source : sources)
    {
        const glm::ivec2 size = glm::ceil(glm::vec2(source.logicalSize) * density);
        // A picture with enough detail is shrunk and any other is kept as it is. At 101 pixels
        // square and zoom 2, density 1 shrinks it to 51, while density 2 would want 102 and leaves
        // it at 101.
        if (size.x < source.picture.Size().x || size.y < source.picture.Size().y)
            source.picture = source.picture.ShrunkTo(size);
    }
    return sources;
}

std::vector<stbrp_rect> Pack(const std::vector<Source>& sources, int width)
{
    std::vector<stbrp_rect> places;
    places.reserve(sources.size());
    for (const Source& source : sources)
        places.push_back({.w = source.picture.Size().x + 2 * Margin, .h = source.picture.Size().y + 2 * Margin});

    // With one node for each column, the packer can place rectangles at any width without running
    // out of nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, MaxHeight, nodes.data(), width);
    // The result is 0 when any rectangle found no place. The rectangles come back in their
    // original order, by which WriteAtlas matches them to the sources.
    if (!places.empty() && stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())) == 0)
        throw std::runtime_error("The sprites do not fit the atlas.");
    return places;
}

void WriteAtlas(const std::vector<Source>& sources, int width, fs::path file)
{
    const std::vector<stbrp_rect> places = Pack(sources, width);
    // The atlas ends at the lowest row in use. Starting from 1 gives even an empty list a picture
    // with some height.
    int height = 1;
    for (const stbrp_rect& place : places)
        height = std::max(height, place.y + place.h);

    Picture atlas({width, height});
    auto index = fmt::output_file(file.string());
    index.print("{} {} {}\n", width, height, sources.size());
    for (std::size_t number = 0; number < sources.size(); ++number)
    {
        const auto& [name, picture, logicalSize] = sources[number];
        // The index names the corner of the picture itself, inside its border: a place at (10, 20)
        // gives (11, 21).
        const glm::ivec2 corner(places[number].x + Margin, places[number].y + Margin);
        atlas.Paste(picture, corner, Margin);
        index.print("{} {} {} {} {} {} {} {:d}\n", name, logicalSize.x, logicalSize.y, corner.x, corner.y,
                    picture.Size().x, picture.Size().y, picture.IsOpaque());
    }
    // Only the last extension is replaced, so "1.5x.index" becomes "1.5x.pixels".
    atlas.SaveRaw(file.replace_extension("pixels"));
}

} // namespace

int main(int argumentCount, char** arguments)
try
{
    if (argumentCount != 3)
        throw std::runtime_error("Usage: atlas-packer LIST FOLDER");
    const fs::path folder = arguments[2];
    fs::create_directories(folder);

    const std::vector<Source> sources = LoadSources(arguments[1]);
    // The widths come to 2048, 3072 and 4096, while the limit on height is the same for all three.
    for (const float density : {1.0F, 1.5F, 2.0F})
        WriteAtlas(ShrunkTo(density, sources), static_cast<int>(WidthPerDensity * density),
                   folder / fmt::format("{}x.index", density));
    return 0;
}
catch (const std::exception& failure)
{
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
