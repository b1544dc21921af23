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
    if (panel == nullptr)
    {
        EngineLog::WriteException(ArgumentNullException(_parameterNames.panel), _host);
        return false;
    }
    _host->StartRoutine(Switch(panel, value, data, delay));
    return true;
}

void StackingPanelRegistry::OnPanelSetActive(Type type, bool value, const std::any& data)
{
    if (!IsBeingSwitched(type))
        RequestSwitch(type, value, data, 0);
}

void StackingPanelRegistry::DeactivateAll(const std::vector<Type>& except)
{
    RaiseDeactivated(SwitchOffAll(except, [this](Panel& panel, bool) { SetPanelActive(panel, false, {}); }));
}

Routine StackingPanelRegistry::Switch(Ref<Panel> panel, bool value, std::any data, float delay)
{
    if (delay > 0)
        co_await Wait::RealSeconds(delay);
    CarryOut(*panel, value, data);
}

void StackingPanelRegistry::CarryOut(Panel& panel, bool value, const std::any& data)
{
    if (value)
        List(panel);
    else
        Unlist(panel);

    SwitchGuarded(panel, [&] { SetPanelActive(panel, value, data); });

    if (value)
        RaiseActivated(Type::Of(panel));
    else
        RaiseDeactivated({Type::Of(panel)});
}

} // namespace Olvane::Engine
