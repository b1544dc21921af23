#pragma once

#include "platform/Core/Math.h"

#include <string_view>

namespace Olvane::Platform
{

enum class InputDevice
{
    Keyboard,
    Mouse,
    Touchscreen
};

/// The one key, button or position that a binding's path names.
class InputControl
{
public:
    /// "<Keyboard>/0" is a key by its place and "<Keyboard>/#(Q)" one by what it types; "<Mouse>/leftButton" and
    /// "<Touchscreen>/primaryTouch/position" are among the others. Throws `ArgumentException` for an unknown path.
    static InputControl Parse(std::string_view path);

    InputDevice Device() const;

    /// A position, or (1, 0) for a key or button that is held, or zero.
    Vector2 Read() const;

private:
    enum class Kind
    {
        KeyByPlace,
        KeyByCharacter,
        LeftMouseButton,
        MousePosition,
        TouchPress,
        TouchPosition
    };

    explicit constexpr InputControl(Kind kind, char32_t character = 0) : _kind(kind), _character(character) {}

    Kind _kind;
    char32_t _character;
};

} // namespace Olvane::Platform
