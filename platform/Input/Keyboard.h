#pragma once

#include "platform/Input/InputEvent.h"

#include <vector>

namespace Olvane::Platform
{

/// The keys that are held, and those that went down in this frame.
class Keyboard
{
public:
    /// Null on a phone or tablet until one of its keys has been pressed.
    static const Keyboard* Current();

    bool JustWentDown(Key key) const;
    bool IsHeld(Key key) const;

    /// Whether the key that types this character in the user's layout is held.
    bool IsCharacterHeld(char32_t character) const;

private:
    friend class InputDispatcher;

    void BeginFrame() { _pressedThisFrame.clear(); }
    void Apply(const KeyEvent& event);
    void ReleaseAll() { _held.clear(); }

    std::vector<KeyEvent> _held;
    std::vector<Key> _pressedThisFrame;
    bool _hasBeenUsed = false;
};

} // namespace Olvane::Platform
