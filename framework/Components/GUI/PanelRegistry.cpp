/*
 * Keeps the books for the panel registries: a list of the registered panels and a list of the
 * active ones, both searched by exact class. A request to switch is judged by `AcceptSwitch`
 * against the active list, not against the panel's own state. The change itself runs inside
 * `SwitchGuarded`, so that the panel's report of it can be told from a request of its own. Pause
 * notices go to listed panels only.
 */
#include "framework/Components/GUI/PanelRegistry.h"

#include "framework/Modules/App.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Overlays.h"
#include "framework/Modules/Screens.h"

#include <algorithm>
#include <array>

namespace Olvane::Engine
{

namespace
{

template <class T>
bool Holds(const std::vector<T>& list, const T& item)
{
    return std::ranges::find(list, item) != list.end();
}

// Empty references are skipped. A panel of a class derived from `type` does not match, so a base
// and a derived panel can be registered side by side.
Panel* FindByExactClass(const std::vector<Ref<Panel>>& panels, Type type)
{
    for (const Ref<Panel>& panel : panels)
        if (panel && Type::Of(*panel) == type)
            return panel.Get();
    return nullptr;
}

} // namespace

void PanelRegistry::NotifyAppPaused(bool pauseStatus)
{
    NotifyListed(&Panel::OnAppTimerPaused, pauseStatus);
}

void PanelRegistry::NotifyGamePaused(bool pauseStatus)
{
    NotifyListed(&Panel::OnGameTimerPaused, pauseStatus);
}

void PanelRegistry::NotifyAll(void (INotifyPaused::*notify)(bool), bool pauseStatus)
{
    const std::array<INotifyPaused*, 3> registries{Modals::Instance(), Overlays::Instance(), Screens::Instance()};
    for (INotifyPaused* registry : registries)
        if (registry != nullptr)
            (registry->*notify)(pauseStatus);
}

void PanelRegistry::NotifyListed(void (Panel::*hook)(bool), bool pauseStatus) const
{
    // A copy of the list, because a panel may open or close others when it hears of the pause.
    for (Panel* panel : ListedPanels<Panel>())
        (panel->*hook)(pauseStatus);
}

std::vector<Ref<SceneObject>> PanelRegistry::PanelObjectsOf(const SceneObject& parent) const
{
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<SceneObject> child : parent.Children())
        if (!Holds(SkipGos, child))
            objects.push_back(child);
    return objects;
}

void PanelRegistry::Register(Panel& panel)
{
    const Type type = Type::Of(panel);
    // Lookups by class return the first match, so a second panel of the same class could never be
    // found.
    if (FindPanel(type) != nullptr)
        throw ArgumentException(fmt::format(Texts::Errors::ObjectAlreadyAssigned, type.ShortName()), "key");
    _panels.emplace_back(panel);
}

void PanelRegistry::WarmUp(Panel& panel)
{
    const App* app = App::Instance();
    if (app == nullptr || !app->Meta->ActivateDeactivateGUIOnStartup)
        return;
    // On and then off, so the object ends up inactive even if it was active before.
    panel.Owner().SetActive(true);
    panel.Owner().SetActive(false);
}

void PanelRegistry::FinishRegistration(Event<> App::*announcement)
{
    // Subscribers to `Populated` still read `IsPopulated()` as false; it is true by the time the
    // application's event is raised.
    Populated.Raise();
    _isPopulated = true;
    if (const App* app = App::Instance())
        (app->*announcement).Raise();
}

Panel* PanelRegistry::FindPanel(Type type) const
{
    return FindByExactClass(_panels, type);
}

bool PanelRegistry::IsListed(Type type) const
{
    return FindByExactClass(_activePanels, type) != nullptr;
}

void PanelRegistry::List(Panel& panel)
{
    // Two requests made during one delay are both accepted, and a single deactivation must still undo them.
    if (!Holds(_activePanels, Ref(panel)))
        _activePanels.emplace_back(panel);
}

bool PanelRegistry::Unlist(Panel& panel)
{
    return std::erase(_activePanels, Ref(panel)) > 0;
}

std::vector<Type> PanelRegistry::ListedTypes(const std::vector<Type>& except) const
{
    std::vector<Type> types;
    for (const Panel* panel : ListedPanels<Panel>())
        if (const Type type = Type::Of(*panel); !Holds(except, type))
            types.push_back(type);
    return types;
}

bool PanelRegistry::AcceptSwitch(Type type, bool value) const
{
    // With the class listed, a request to activate compares true with true and is refused, while a
    // request to deactivate compares true with false and passes.
    if (IsListed(type) != value)
        return true;
    if (App::Instance() != nullptr)
        App::LogWarning(_warnings.tag, value ? _warnings.alreadyActive : _warnings.notActive);
    return false;
}

void PanelRegistry::SwitchGuarded(Panel& panel, const std::function<void()>& setActive)
{
    // Put back rather than cleared, because a panel's hook may switch another panel.
    const Type outer = std::exchange(_typeSetActive, Type::Of(panel));
    try
    {
        setActive();
    }
    catch (...)
    {
        // Restored on failure too, or later reports from this class would be taken for echoes.
        _typeSetActive = outer;
        throw;
    }
    _typeSetActive = outer;
}

std::vector<Type> PanelRegistry::SwitchOffAll(const std::vector<Type>& except,
                                              const std::function<void(Panel&, bool)>& deactivate)
{
    std::vector<Type> switchedOff;
    // Goes through the registered panels rather than the active list, so one that is on without
    // being listed is switched off as well; `wasListed` tells `deactivate` which case it has.
    for (const Ref<Panel>& panel : _panels)
    {
        if (!panel || !panel->IsActive() || Holds(except, Type::Of(*panel)))
            continue;
        switchedOff.push_back(Type::Of(*panel));
        const bool wasListed = Unlist(*panel);
        SwitchGuarded(*panel, [&] { deactivate(*panel, wasListed); });
    }
    return switchedOff;
}

} // namespace Olvane::Engine
