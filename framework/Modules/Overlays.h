#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Components/GUI/Overlay.h"
#include "framework/Components/GUI/StackingPanelRegistry.h"

namespace Olvane::Engine
{
inline namespace Modules
{

/// Registers the overlays by their exact class, and switches each without touching the others.
class Overlays : public BehaviourAwareSingleton<Overlays>, public StackingPanelRegistry
{
public:
    Event<Type> OverlayActivated;
    Event<const std::vector<Type>&> OverlaysDeactivated;

    Ref<SceneObject> OverlaysParentGo;

    Overlays();

    int OverlayCount() const { return PanelCount(); }
    Overlay* GetOverlay(Type overlayType) const { return static_cast<Overlay*>(FindPanel(overlayType)); }
    std::vector<Overlay*> GetActiveOverlays() const { return ListedPanels<Overlay>(); }
    bool IsOverlayActive(Type type) const { return IsListed(type); }

    /// False, with a report, for an unregistered class or an overlay that already is in that state. Without a delay,
    /// which is in real time, the switch is over when this returns.
    bool SetOverlayActive(Type overlayType, bool value, float defferActiveStateChangeByTime = 0);
    void DeactivateAllOverlays(const std::vector<Type>& skipOverlayTypes = {}) { DeactivateAll(skipOverlayTypes); }

    /// How an overlay reports that it has been switched.
    void OnOverlaySetActive(Type overlayType, bool value);

    template <std::derived_from<Overlay> T>
    T* GetOverlay() const
    {
        return static_cast<T*>(GetOverlay(Type::Of<T>()));
    }

    template <std::derived_from<Overlay> T>
    bool IsOverlayActive() const
    {
        return IsOverlayActive(Type::Of<T>());
    }

    template <std::derived_from<Overlay> T>
    bool SetOverlayActive(bool value)
    {
        return SetOverlayActive(Type::Of<T>(), value);
    }

protected:
    void OnAwaken() override;
    void OnStarted() override;

private:
    void SetPanelActive(Panel& panel, bool value, const std::any& data) override;
    void RaiseActivated(Type type) override { OverlayActivated.Raise(type); }
    void RaiseDeactivated(const std::vector<Type>& types) override { OverlaysDeactivated.Raise(types); }
};

} // namespace Modules
} // namespace Olvane::Engine
