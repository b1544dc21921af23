/*
 * Sends a window the WM_DELETE_WINDOW message over a display connection opened for this one call,
 * so that the program is asked to close rather than killed.
 */
#include "tests/desktop/X11/CloseRequest.h"

#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>

namespace Ravelmor
{

void SendCloseRequest(unsigned long window)
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("There is no X display.");

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // This only queues the event; closing the display on return flushes it.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

} // namespace Ravelmor
