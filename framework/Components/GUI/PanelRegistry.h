#pragma once

#include "framework/Components/GUI/Panel.h"
#include "framework/Infrastructure/INotifyPaused.h"
#include "platform/Core/Type.h"

#include <functional>
#include <vector>

namespace Olvane::Engine
{

inline namespace Modules
{
class App;
} // namespace Modules

/// The books that `Screens`, `Modals` and `Overlays` all keep: their panels by exact class in registration order, and
/// the active ones in activation order.
class PanelRegistry : public INotifyPaused
{
public:
    Event<> Populated;

    /// Children of the parent object that are not panels.
    std::vector<Ref<SceneObject>> SkipGos;

    bool IsPopulated() const { return _isPopulated; }

    void NotifyAppPaused(bool pauseStatus) override;
    void NotifyGamePaused(bool pauseStatus) override;

    /// Tells the modals, the overlays and the screens, in that order, as far as they exist.
    static void NotifyAll(void (INotifyPaused::*notify)(bool), bool pauseStatus);

protected:
    /// The words in which a registry refuses a switch.
    struct Warnings
    {
        const char* tag;
        const char* alreadyActive;
        const char* notActive;
    };

    explicit PanelRegistry(const Warnings& warnings) : _warnings(warnings) {}

    /// The children of `parent` that must each carry a panel.
    std::vector<Ref<SceneObject>> PanelObjectsOf(const SceneObject& parent) const;
    void Register(Panel& panel);

    /// Activates and deactivates its object, if the application asks for that, so that its creation hook has run.
    static void WarmUp(Panel& panel);

    /// Raises `Populated`, and then that event of `App`.
    void FinishRegistration(Event<> App::*announcement);

    const std::vector<Ref<Panel>>& Panels() const { return _panels; }
    int PanelCount() const { return static_cast<int>(_panels.size()); }
    Panel* FindPanel(Type type) const;

    bool IsListed(Type type) const;
    void List(Panel& panel);

    /// False when it was not listed.
    bool Unlist(Panel& panel);
    std::vector<Type> ListedTypes(const std::vector<Type>& except) const;

    template <class T>
    std::vector<T*> ListedPanels() const
    {
        std::vector<T*> panels;
        for (const Ref<Panel>& panel : _activePanels)
            if (panel)
                panels.push_back(static_cast<T*>(panel.Get()));
        return panels;
    }

    /// False, with a warning, when the list already has that class in that state.
    bool AcceptSwitch(Type type, bool value) const;

    /// Runs `setActive`, during which the panel's report of its own change is known to be an echo.
    void SwitchGuarded(Panel& panel, const std::function<void()>& setActive);
    bool IsBeingSwitched(Type type) const { return type && type == _typeSetActive; }

    /// Unlists every panel that is on and not excepted, hands it to `deactivate`, and returns their classes.
    std::vector<Type> SwitchOffAll(const std::vector<Type>& except,
                                   const std::function<void(Panel& panel, bool wasListed)>& deactivate);

private:
    void NotifyListed(void (Panel::*hook)(bool), bool pauseStatus) const;

    Warnings _warnings;
    bool _isPopulated = false;
    std::vector<Ref<Panel>> _panels;
    std::vector<Ref<Panel>> _activePanels;
    Type _typeSetActive;
};

} // namespace Olvane::Engine
