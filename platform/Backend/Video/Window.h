#pragma once

#include "platform/Backend/Video/VideoSystem.h"
#include "platform/Graphics/ScreenTransform.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace Olvane::Platform
{

struct WindowSettings
{
    std::string title;
    glm::ivec2 size{720, 1280};
    VideoOutput output = VideoOutput::Display;
};

/// A window whose OpenGL ES 2 context is current. Failing to get either is fatal.
class Window
{
public:
    explicit Window(const WindowSettings& settings);

    ScreenTransform Transform() const;
    glm::ivec2 PixelSize() const;
    bool IsMinimized() const;

    void SetIcon(const std::filesystem::path& png);
    void SwapBuffers();

private:
    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Olvane::Platform
