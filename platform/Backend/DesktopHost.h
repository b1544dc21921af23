#pragma once

#include <functional>
#include <string>

namespace Olvane::Platform
{

/// What an executable tells the desktop host about itself.
struct DesktopApp
{
    std::string organization;
    std::string product;
    std::string preferencesFileName = "preferences.json";

    /// Called once the engine and its devices are up, to register the scenes and load the first.
    std::function<void()> start;
};

/// Opens the window and runs the engine until the player quits. Returns the process's exit code; a failure has been
/// explained in one line on the standard error stream.
int RunOnDesktop(const DesktopApp& app);

} // namespace Olvane::Platform
