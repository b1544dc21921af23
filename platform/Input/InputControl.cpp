/*
 * Parses a binding's path into a small value, a kind and perhaps a character, and reads that
 * control's present state from the keyboard or the pointer. All kinds read as a `Vector2`, so an
 * action can treat keys, buttons and positions alike.
 */
#include "platform/Input/InputControl.h"

#include "platform/Core/Exceptions.h"
#include "platform/Core/PerEngine.h"
#include "platform/Core/Strings.h"
#include "platform/Input/Keyboard.h"
#include "platform/Input/Pointer.h"

#include <fmt/core.h>

namespace Olvane::Platform
{

InputControl InputControl::Parse(std::string_view path)
{
    // The path is lowered before it is compared, so the names in this table must be lower case.
    static constexpr std::pair<std::string_view, InputControl> NamedControls[] = {
        {"<keyboard>/backquote", InputControl(Kind::KeyByPlace, U'`')},
        {"<mouse>/leftbutton", InputControl(Kind::LeftMouseButton)},
        {"<mouse>/position", InputControl(Kind::MousePosition)},
        {"<touchscreen>/press", InputControl(Kind::TouchPress)},
        {"<touchscreen>/primarytouch/press", InputControl(Kind::TouchPress)},
        {"<touchscreen>/primarytouch/position", InputControl(Kind::TouchPosition)}};
    constexpr std::string_view KeyByPlace = "<keyboard>/";
    constexpr std::string_view KeyByCharacter = "<keyboard>/#(";

    const std::string lower = Strings::ToLower(path);
    for (const auto& [name, control] : NamedControls)
        if (lower == name)
            return control;
    // Exactly one byte may follow the prefix: "<Keyboard>/0" has 11 + 1 bytes and passes, while
    // "<Keyboard>/space" falls through to the exception. The cast keeps a byte above 127 from
    // turning negative before it is widened.
    if (lower.starts_with(KeyByPlace) && lower.size() == KeyByPlace.size() + 1)
        return InputControl(Kind::KeyByPlace, static_cast<unsigned char>(lower.back()));
    // "<Keyboard>/#(Q)" has 13 + 2 bytes, the character and the closing bracket. The character at
    // index 13 is already lowered, so 'q' is what gets stored.
    if (lower.starts_with(KeyByCharacter) && lower.ends_with(')') && lower.size() == KeyByCharacter.size() + 2)
        return InputControl(Kind::KeyByCharacter, static_cast<unsigned char>(lower[KeyByCharacter.size()]));
    throw ArgumentException(fmt::format("There is no control '{}'.", path), "path");
}

InputDevice InputControl::Device() const
{
    if (_kind == Kind::KeyByPlace || _kind == Kind::KeyByCharacter)
        return InputDevice::Keyboard;
    if (_kind == Kind::LeftMouseButton || _kind == Kind::MousePosition)
        return InputDevice::Mouse;
    return InputDevice::Touchscreen;
}

Vector2 InputControl::Read() const
{
    // Zero means idle to an action, so a held key needs a component that is not zero, and a
    // position counts as in use unless it is (0, 0).
    const auto asValue = [](bool isHeld) { return Vector2(isHeld ? 1 : 0, 0); };
    switch (_kind)
    {
    case Kind::KeyByPlace:
        return asValue(PerEngine<Keyboard>().IsHeld(KeyOf(_character)));
    case Kind::KeyByCharacter:
        return asValue(PerEngine<Keyboard>().IsCharacterHeld(_character));
    case Kind::LeftMouseButton:
        return asValue(Pointer::Current().IsHeld(MouseButton::Left));
    case Kind::MousePosition:
        return Pointer::Current().MousePosition();
    case Kind::TouchPress:
        return asValue(Pointer::Current().IsPrimaryTouchDown());
    case Kind::TouchPosition:
        return Pointer::Current().PrimaryTouchPosition();
    }
    return {0, 0};
}

} // namespace Olvane::Platform
