#pragma once

namespace Ravelmor
{

/// Asks a window to close, which xdotool cannot do. It has a folder of its own because Xlib's macros must not meet the
/// game's names.
void SendCloseRequest(unsigned long window);

} // namespace Ravelmor
