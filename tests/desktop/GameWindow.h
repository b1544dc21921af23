#pragma once

#include "platform/Core/Math.h"
#include "tests/desktop/GameProcess.h"

namespace Ravelmor
{

/// Runs a line of the shell, and returns what it printed if it succeeded.
std::optional<std::string> RunShell(const std::string& command);

/// The window of a running game on an X display, worked from outside. Points are those of the logical screen.
class GameWindow
{
public:
    /// Waits for the window to appear.
    GameWindow(GameProcess& game, Olvane::Platform::Vector2 screenSize);

    void Click(Olvane::Platform::Vector2 point) const { Drag(point, point); }
    void Drag(Olvane::Platform::Vector2 from, Olvane::Platform::Vector2 to) const;

    /// Does what a window manager does for its close button.
    void Close() const;

private:
    std::string MoveTo(Olvane::Platform::Vector2 point) const;

    unsigned long _id = 0;
    Olvane::Platform::Vector2 _screenSize;
    Olvane::Platform::Vector2 _size;
};

} // namespace Ravelmor
