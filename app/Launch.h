#pragma once

#include "content/Content.h"
#include "platform/Backend/DesktopHost.h"

namespace Ravelmor
{

/// Runs an edition of the game in a window, and returns the process's exit code.
inline int Launch(Content::Edition edition)
{
    return Olvane::Platform::RunOnDesktop({.organization = "Olvane",
                                           .product = "Ravelmor",
                                           .preferencesFileName = Content::PreferencesFileName(edition),
                                           .start = [edition] { Content::Start(edition); }});
}

} // namespace Ravelmor
