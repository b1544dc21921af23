/*
 * Adds a press sound and a selection event to the platform's button, leaving the rest to the base.
 */
#include "Scripts/GUI/Buttons/Toggle.h"

#include "Scripts/GUI/Buttons/ButtonSounds.h"
#include "platform/Scene/SceneObject.h"

namespace Ravelmor
{

void Toggle::OnAwaken()
{
    _buttonSounds = Owner().Find<ButtonSounds>();
}

void Toggle::OnPointerClick(PointerEvent& event)
{
    // A button whose object has no ButtonSounds stays silent.
    if (_buttonSounds)
        _buttonSounds->PlayPressedSound();
    Button::OnPointerClick(event);
}

void Toggle::OnSelect()
{
    Button::OnSelect();
    onSelected.Raise();
}

} // namespace Ravelmor
