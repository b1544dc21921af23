#pragma once

#include "platform/Core/Math.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Olvane::Platform
{

/// Says where each sprite lies in one of the atlases that the build packs. They hold the same sprites in the same
/// order, at 1, 1.5 or 2 pixels for each logical pixel. Atlas/1x.index is a line of width, height and sprite count,
/// then a line for each entry; Atlas/1x.pixels is raw premultiplied RGBA, top row first, because decoding would cost
/// more than all the rest of start-up.
struct AtlasIndex
{
    struct Entry
    {
        std::string name;
        Vector2 logicalSize;

        /// In pixels, from the top left.
        glm::ivec2 corner;
        glm::ivec2 size;
        bool isOpaque = false;
    };

    /// A missing or damaged index is fatal.
    static AtlasIndex Load(float density);

    std::filesystem::path pixelFile;
    glm::ivec2 size;
    std::vector<Entry> entries;
};

} // namespace Olvane::Platform
