#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Components/GUI/PanelRegistry.h"
#include "framework/Components/GUI/Screen.h"

namespace Olvane::Engine
{
inline namespace Modules
{

/// Registers the screens by their exact class and keeps one on at a time. A switch without delays is over when the
/// call returns; delays are seconds of real time.
class Screens : public BehaviourAwareSingleton<Screens>, public PanelRegistry
{
public:
    /// Raised when a request is accepted, before any delay, with the active screens that it does not skip.
    Event<const std::vector<Type>&> ScreensWillBeDeactivated;
    Event<Type> ScreenActivated;

    /// Raised at the end of every switch, even when none went off.
    Event<const std::vector<Type>&> ScreensDeactivated;

    Ref<SceneObject> ScreensParentGo;
    Ref<SceneObject> TopScreensParentGo;

    Screens();

    /// When set, a screen with a canvas is shown and hidden by that instead of by its object.
    bool ActivateDeactivateCanvases() const { return _activateDeactivateCanvases; }
    void SetActivateDeactivateCanvases(bool value) { _activateDeactivateCanvases = value; }

    int ScreenCount() const { return PanelCount(); }
    Screen* GetScreen(Type screenType) const { return static_cast<Screen*>(FindPanel(screenType)); }
    std::vector<Screen*> GetActiveScreens() const { return ListedPanels<Screen>(); }
    bool IsScreenActive(Type type) const { return IsListed(type); }

    /// Whether this is the screen that was switched off last.
    bool IsScreenPrevious(Type type) const;

    /// False for an unregistered class, and with a warning for a screen that already is in that state. The two delays
    /// add up. Skipped screens stay on. Without `changeActiveState` the screen itself is not told.
    bool SetScreenActive(Type screenType, bool value, float defferActivationTime = 0, float defferDeactivationTime = 0,
                         std::vector<Type> skipScreenTypes = {}, bool changeActiveState = true);

    /// Switches every screen off without raising an event. The Routine that does so may be stopped while it waits.
    RoutineId DeactivateActiveScreens(float defferDeactivationTime = 0);

    /// How a screen reports that it has been switched.
    void OnScreenSetActive(Type screenType, bool value);

    template <std::derived_from<Screen> T>
    T* GetScreen() const
    {
        return static_cast<T*>(GetScreen(Type::Of<T>()));
    }

    template <std::derived_from<Screen> T>
    bool IsScreenActive() const
    {
        return IsScreenActive(Type::Of<T>());
    }

    template <std::derived_from<Screen> T>
    bool IsScreenPrevious() const
    {
        return IsScreenPrevious(Type::Of<T>());
    }

    template <std::derived_from<Screen> T>
    bool SetScreenActive(bool value)
    {
        return SetScreenActive(Type::Of<T>(), value);
    }

protected:
    void OnAwaken() override;
    void OnStarted() override;

private:
    struct Request
    {
        Ref<Screen> screen;
        bool value;
        float activationDelay;
        float deactivationDelay;
        std::vector<Type> skipped;
        bool changeActiveState;
    };

    void RegisterChildren(const SceneObject& parent);
    Routine Switch(Request request);
    void CarryOut(const Request& request);
    Routine SwitchOffAllAfter(float delay);
    std::vector<Type> SwitchOffScreens(const std::vector<Type>& except);

    bool _activateDeactivateCanvases = false;
    Ref<Panel> _previousScreen;
};

} // namespace Modules
} // namespace Olvane::Engine
