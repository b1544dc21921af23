/*
 * Works a game window from outside, through shell calls to xdotool and, for closing, through Xlib.
 * The constructor has to find the window first, because it fills in the id and size from which the
 * later mouse commands are built. Points arrive in units of the logical screen and become window
 * pixels only when a command is put together.
 */
#include "tests/desktop/GameWindow.h"

#include "platform/Graphics/ScreenTransform.h"
#include "tests/desktop/X11/CloseRequest.h"

#include <fmt/core.h>

#include <cstdio>
#include <sstream>

namespace Ravelmor
{

using Olvane::Platform::Vector2;

std::optional<std::string> RunShell(const std::string& command)
{
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return std::nullopt;
    std::string output;
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(character);
    // An exit code other than zero discards what was printed. For a pipeline the shell reports its
    // last part, so a failing xdotool before `cut` yields empty text instead.
    return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

GameWindow::GameWindow(GameProcess& game, Vector2 screenSize) : _screenSize(screenSize)
{
    const auto isFound = [&] {
        game.RequireRunning();
        const std::optional<std::string> geometry = RunShell(fmt::format(
            "xdotool search --all --onlyvisible --pid {} --name . getwindowgeometry --shell | cut -d= -f2", game.Id()));
        Vector2 corner;
        return static_cast<bool>(std::istringstream(geometry.value_or("")) >> _id >> corner.x >> corner.y >> _size.x >>
                                 _size.y);
    };
    Await(isFound, "the window");
}

void GameWindow::Drag(Vector2 from, Vector2 to) const
{
    if (!RunShell(fmt::format("xdotool {} mousedown 1 {} mouseup 1", MoveTo(from), MoveTo(to))))
        throw std::runtime_error("xdotool cannot work the mouse.");
}

void GameWindow::Close() const
{
    SendCloseRequest(_id);
}

std::string GameWindow::MoveTo(Vector2 point) const
{
    const Vector2 pixel = Olvane::Platform::ScreenTransform(_screenSize, _size, _size).ScreenToWindow(point);
    return fmt::format("mousemove --window {} {:.0f} {:.0f}", _id, pixel.x, pixel.y);
}

} // namespace Ravelmor
