/*
 * Keeps an on or off state and mirrors it in the check mark; clicks and `SetOn` report a change,
 * `SetOnSilently` does not.
 */
#include "platform/UI/Controls/ToggleControl.h"

#include "platform/Scene/SceneObject.h"

namespace Olvane::Platform
{

void ToggleControl::SetOn(bool on)
{
    if (on == _isOn)
        return;
    // State and mark are updated first, so handlers see the new state.
    SetOnSilently(on);
    ValueChanged.Raise(on);
}

void ToggleControl::SetOnSilently(bool on)
{
    _isOn = on;
    if (CheckMark)
        CheckMark->SetActive(on);
}

void ToggleControl::OnPointerClick(PointerEvent&)
{
    if (AcceptsInput())
        SetOn(!_isOn);
}

void ToggleControl::OnEnabled()
{
    Control::OnEnabled();
    SetOnSilently(_isOn);
}

} // namespace Olvane::Platform
