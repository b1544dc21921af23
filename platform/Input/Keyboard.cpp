/*
 * Turns key events into two lists for polling code to search: the keys now held and those pressed
 * since the frame began. A release shortens only the first, so a key tapped within one frame still
 * counts as pressed.
 */
#include "platform/Input/Keyboard.h"

#include "platform/Core/Application.h"
#include "platform/Core/PerEngine.h"

#include <algorithm>

namespace Olvane::Platform
{

const Keyboard* Keyboard::Current()
{
    const Keyboard& keyboard = PerEngine<Keyboard>();
    return keyboard._hasBeenUsed || !Application::Current().Host().isMobile ? &keyboard : nullptr;
}

bool Keyboard::JustWentDown(Key key) const
{
    return std::ranges::count(_pressedThisFrame, key) > 0;
}

bool Keyboard::IsHeld(Key key) const
{
    return std::ranges::count(_held, key, &KeyEvent::key) > 0;
}

bool Keyboard::IsCharacterHeld(char32_t character) const
{
    return std::ranges::count(_held, character, &KeyEvent::character) > 0;
}

void Keyboard::Apply(const KeyEvent& event)
{
    _hasBeenUsed = true;
    if (event.isRepeat)
        return;
    // A second press without a release replaces the old entry, so no key is listed twice.
    std::erase_if(_held, [&](const KeyEvent& held) { return held.key == event.key; });
    if (!event.isDown)
        return;
    _held.push_back(event);
    _pressedThisFrame.push_back(event.key);
}

} // namespace Olvane::Platform
