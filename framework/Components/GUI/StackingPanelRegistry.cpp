/*
 * Switches panels one by one and leaves the others alone. An accepted request is carried out at
 * once or after a delay: the active list is updated, the panel switched, and the event raised
 * last. A panel that switches itself comes in through `OnPanelSetActive` and takes the same path.
 */
#include "framework/Components/GUI/StackingPanelRegistry.h"

#include "platform/Core/EngineLog.h"

namespace Olvane::Engine
{

bool StackingPanelRegistry::RequestSwitch(Type type, bool value, const std::any& data, float delay)
{
    if (!type)
        throw ArgumentNullException(_parameterNames.type);
    if (!AcceptSwitch(type, value))
        return false;

    Panel* panel = FindPanel(type);
    // A class without a registered panel is logged and refused, whereas an empty type throws.
    if (panel == nullptr)
    {
        EngineLog::WriteException(ArgumentNullException(_parameterNames.panel), _host);
        return false;
    }
    if (delay > 0)
        _host->StartRoutine(Switch(panel, value, data, delay));
    else
        RunGuarded([&] { CarryOut(*panel, value, data); }, _host);
    return true;
}

void StackingPanelRegistry::OnPanelSetActive(Type type, bool value, const std::any& data)
{
    // The list is updated before the panel is switched, so an echo passed on from here would be
    // refused with a needless warning.
    if (!IsBeingSwitched(type))
        RequestSwitch(type, value, data, 0);
}

void StackingPanelRegistry::DeactivateAll(const std::vector<Type>& except)
{
    RaiseDeactivated(SwitchOffAll(except, [this](Panel& panel, bool) { SetPanelActive(panel, false, {}); }));
}

Routine StackingPanelRegistry::Switch(Ref<Panel> panel, bool value, std::any data, float delay)
{
    co_await Wait::RealSeconds(delay);
    CarryOut(*panel, value, data);
}

void StackingPanelRegistry::CarryOut(Panel& panel, bool value, const std::any& data)
{
    if (value)
        List(panel);
    else
        Unlist(panel);

    const auto setActive = [&] { SetPanelActive(panel, value, data); };
    // Passed by reference, so the `std::function` need not copy the lambda.
    SwitchGuarded(panel, std::cref(setActive));

    if (value)
        RaiseActivated(Type::Of(panel));
    else
        AnnounceDeactivation(Type::Of(panel));
}

/// Banners close in the middle of play, so the list's memory is kept. It is lent out, as a subscriber may close
/// another.
void StackingPanelRegistry::AnnounceDeactivation(Type type)
{
    std::vector<Type> types = std::exchange(_spareTypes, {});
    types.assign(1, type);
    RaiseDeactivated(types);
    _spareTypes = std::move(types);
}

} // namespace Olvane::Engine
