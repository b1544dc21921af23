/*
 * Opens an SDL window with an OpenGL ES context and answers for its size and state. The
 * constructor starts the video system, then makes the window, then the context on it. The members
 * are declared in that order, so they are torn down in reverse and the context goes before its
 * window. The remaining methods work on the handle kept here.
 */
#include "platform/Backend/Video/Window.h"

#include "platform/Core/Application.h"
#include "platform/Core/ResourceFailure.h"

#include <SDL.h>
#include <fmt/core.h>
#include <stb_image.h>

namespace Olvane::Platform
{

namespace
{

SDL_Window* CreateGlWindow(const WindowSettings& settings)
{
    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // A game in a window has no business switching the desktop's effects off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                            settings.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Window(const WindowSettings& settings)
    : _video(settings.output), _window(CreateGlWindow(settings), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext)
{
    // One test covers both failures, since without a window the context stays null too.
    if (!_context)
        throw FatalException(fmt::format("Cannot open a window with OpenGL ES 2 ({}).", SDL_GetError()));
    SDL_GL_SetSwapInterval(settings.output == VideoOutput::Display ? 1 : 0);
}

ScreenTransform Window::Transform() const
{
    // The window's size is in screen units and the drawable's in pixels. On a high-density display
    // the two differ, so the transform needs both.
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return {Application::Current().ScreenSize(), size, PixelSize()};
}

glm::ivec2 Window::PixelSize() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const
{
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SetIcon(const std::filesystem::path& png)
{
    glm::ivec2 size;
    // Asking for 4 channels gives RGBA whatever the file holds, which is what the pitch and format
    // below rely on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(png.c_str(), &size.x, &size.y, nullptr, 4),
                                                           stbi_image_free);
    if (!pixels)
        FailOnResource(png);

    // The surface borrows the pixels instead of copying them, so they have to outlive it.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::SwapBuffers()
{
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Olvane::Platform
