#pragma once

#include "platform/Graphics/GraphicsDevice.h"
#include "platform/UI/Canvas.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Olvane::Platform
{

class Camera;

/// Draws the frame: the play field through the main camera, its image effect, then the UI. Until a device is installed
/// it does nothing and loads nothing.
class Renderer
{
public:
    Renderer();
    ~Renderer();

    static Renderer& Current();

    /// The renderer keeps the device until the engine ends. Null closes the one it has.
    void Install(std::unique_ptr<GraphicsDevice> device);

    /// While nobody can see the frames, there is no need to draw them.
    void SetSkippingFrames(bool skipping) { _isSkippingFrames = skipping; }

    void DrawAndPresent();

    /// Counts the frames that were due to be drawn, whether or not they were: with no device, or while frames are
    /// skipped, each stands for the one that would have been shown. Nothing switched on after the last of them has
    /// been seen.
    std::uint64_t FramesDue() const { return _framesDue; }

    /// Draws the scene as it is, without showing it. A device must be installed.
    void Draw();

private:
    struct Stock;

    struct SortedVisual
    {
        int order = 0;
        std::size_t arrival = 0;
        ShownVisual shown;
    };

    void PrepareStock(float pixelsPerUnit);
    void ListPlayField();

    /// Returns the number of vertices that belong to the camera's image.
    std::size_t FillDrawList(const Camera* camera);
    void Add(const ShownVisual& shown);
    void Submit(std::size_t first, std::size_t end);

    std::unique_ptr<GraphicsDevice> _device;
    std::unique_ptr<Stock> _stock;
    std::vector<SortedVisual> _playField;
    std::vector<ShownVisual> _ui;
    std::uint64_t _framesDue = 0;
    bool _isSkippingFrames = false;
};

} // namespace Olvane::Platform
