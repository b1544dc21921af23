#pragma once

#include "platform/Input/InputEvent.h"

namespace Olvane::Platform
{

/// One finger's, or the mouse's, dealings with the UI. The same record goes to every handler from the press to the
/// release. Positions are those of the logical screen. A default one serves for a click made by code.
struct PointerEvent
{
    FingerId finger = MouseFinger;
    Vector2 position;
    Vector2 pressPosition;

    /// Since the last drag event, or since the press.
    Vector2 movement;

    /// A handler of the press may clear this, so that the release is no click.
    bool mayClick = true;

    /// A handler of the potential drag may clear this, so that the slightest movement starts the drag.
    bool toleratesWobble = true;
};

} // namespace Olvane::Platform
