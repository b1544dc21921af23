/*
 * Turns the values of an action's controls into its started, performed and canceled events.
 * Enabling puts the action in the running list, through which the dispatcher calls `Update` as
 * input arrives. `Update` compares the present value with the last one and raises events by the
 * action's type. `ForgetProgress` sets the starting point of that comparison whenever the action
 * is enabled or its controls are resolved.
 */
#include "platform/Input/InputAction.h"

#include "platform/Core/EngineLog.h"
#include "platform/Input/InputActionAsset.h"
#include "platform/Input/InputDispatcher.h"
#include "platform/Scene/RunningList.h"

#include <utility>

namespace Olvane::Platform
{

InputAction::InputAction(InputActionMap& map, Description description) : _map(map), _description(std::move(description))
{
    ResolveControls();
}

InputAction::~InputAction()
{
    Disable();
}

void InputAction::Enable()
{
    if (std::exchange(_isEnabled, true))
        return;
    RunningList<InputAction>::Current().Add(*this);
    // Must follow the setting of the flag: a disabled action reads as zero, so a key that is
    // already held would pass for a new press.
    ForgetProgress();
}

void InputAction::Disable()
{
    if (!std::exchange(_isEnabled, false))
        return;
    RunningList<InputAction>::Current().Remove(*this);
    _isInProgress = false;
}

Vector2 InputAction::ReadVector2() const
{
    if (_isEnabled)
        for (const InputControl& control : _controls)
            if (const Vector2 value = control.Read(); value != Vector2(0))
                return value;
    return {0, 0};
}

void InputAction::ResolveControls()
{
    const auto& mask = _map.Owner().BindingMask();
    const auto& devices = _map.Owner().Devices();

    _controls.clear();
    for (const InputBinding& binding : _description.bindings)
    {
        const InputControl control = InputControl::Parse(binding.path);
        if ((!mask || binding.Matches(*mask)) && (!devices || std::ranges::count(*devices, control.Device()) > 0))
            _controls.push_back(control);
    }
    ForgetProgress();
}

void InputAction::ForgetProgress()
{
    _isInProgress = false;
    // With the check, a held key's (1, 0) differs from the zero stored here and starts the action
    // at the next update. Without it, (1, 0) is the starting point, and for any type but
    // `PassThrough` the release finds nothing in progress to cancel.
    _lastValue = _description.checksInitialState ? Vector2(0) : ReadVector2();
    if (_isEnabled && _description.checksInitialState)
        InputDispatcher::Current().RequestStateCheck();
}

void InputAction::Update(double time)
{
    const Vector2 value = ReadVector2();
    // Two bound keys both read as (1, 0), so pressing the second while the first is held raises
    // nothing.
    if (value == std::exchange(_lastValue, value))
        return;

    if (_description.type == InputActionType::PassThrough)
    {
        _startTime = time;
        Raise(Performed, time);
    }
    else if (value != Vector2(0))
        Perform(time);
    else if (std::exchange(_isInProgress, false))
        Raise(Canceled, time);
}

void InputAction::Perform(double time)
{
    if (!std::exchange(_isInProgress, true))
    {
        _startTime = time;
        Raise(Started, time);
    }
    // A handler of the start may have disabled it.
    if (_isInProgress)
        Raise(Performed, time);
}

void InputAction::Raise(const Event<const InputContext&>& event, double time) const
{
    RunGuarded([&] { event.Raise({.action = this, .startTime = _startTime, .time = time}); });
}

} // namespace Olvane::Platform
