#include "platform/Backend/Video/VideoSystem.h"

#include "platform/Core/Exceptions.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace Olvane::Platform
{

VideoSystem::VideoSystem(VideoOutput output)
{
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, output == VideoOutput::Offscreen ? "1" : "0");
    if (output == VideoOutput::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
    {
        // Left to itself, SDL would settle for a window that nobody can see, and Wayland's library would complain
        // aloud where there is no session.
        const bool hasSession = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasSession ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    }

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw FatalException(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
}

VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 VideoSystem::DisplaySize() const
{
    SDL_Rect bounds{0, 0, 720, 1280};
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

glm::ivec2 VideoSystem::FitToDisplay(Vector2 shape) const
{
    constexpr float TitleBarHeight = 48;
    SDL_Rect bounds{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &bounds);
    const Vector2 scale = (Vector2(bounds.w, bounds.h) - Vector2(0, TitleBarHeight)) / shape;
    return glm::max(glm::round(shape * std::min(scale.x, scale.y)), 1.0F);
}

} // namespace Olvane::Platform

#ifdef __SANITIZE_ADDRESS__
// GL drivers keep tables for the life of the process. Once a driver is unloaded nothing points to them, and the leak
// checker would blame the game, so under it libraries stay loaded.
extern "C" int dlclose(void* /*library*/) noexcept
{
    return 0;
}

// SDL never shuts D-Bus down, which then keeps a buffer that nothing points to.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1";
}

// The leak checker guesses the size of a driver's thread-local block from its address, and now and then crashes on a
// wrong guess. It finds those blocks through the loader's allocations all the same.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif
