#pragma once

#include "platform/Core/Math.h"

namespace Olvane::Platform
{

enum class VideoOutput
{
    /// The user's display, or whatever SDL_VIDEODRIVER names.
    Display,

    /// Real GL with no display, for tests, screenshots and benchmarks.
    Offscreen
};

/// Keeps SDL's video and events running. Several may exist at a time; the first decides the output.
class VideoSystem
{
public:
    /// Having no display is fatal.
    explicit VideoSystem(VideoOutput output);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();

    Vector2 DisplaySize() const;

    /// The largest window of this shape that leaves room for the desktop's panels and its own title bar.
    glm::ivec2 FitToDisplay(Vector2 shape) const;
};

} // namespace Olvane::Platform
