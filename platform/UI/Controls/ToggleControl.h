#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/Controls/Control.h"

namespace Olvane::Platform
{

/// A control that each click turns on or off.
class ToggleControl final : public Control
{
public:
    Event<bool> ValueChanged;

    /// Active exactly while the toggle is on. Optional.
    Ref<SceneObject> CheckMark;

    bool IsOn() const { return _isOn; }

    /// Raises `ValueChanged` when the state changes.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(PointerEvent& event) override;

private:
    void OnEnabled() override;

    bool _isOn = false;
};

} // namespace Olvane::Platform
