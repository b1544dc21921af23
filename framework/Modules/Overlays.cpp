/*
 * Fits the shared panel registry to overlays in the same way as Modals does for dialogs, except
 * that an overlay takes no data when it is switched.
 */
#include "framework/Modules/Overlays.h"

#include "framework/Modules/App.h"

namespace Olvane::Engine
{
inline namespace Modules
{

Overlays::Overlays()
    : StackingPanelRegistry(
          *this, {Texts::Tags::Overlays, Texts::Errors::OverlayIsAlreadyActive, Texts::Errors::OverlayIsNotActive},
          {"overlay", "overlayType"})
{
}

bool Overlays::SetOverlayActive(Type overlayType, bool value, float defferActiveStateChangeByTime)
{
    // The empty braces fill the registry's data argument.
    return RequestSwitch(overlayType, value, {}, defferActiveStateChangeByTime);
}

void Overlays::OnOverlaySetActive(Type overlayType, bool value)
{
    OnPanelSetActive(overlayType, value, {});
}

void Overlays::OnAwaken()
{
    // Checked on waking, because OnStarted dereferences the parent.
    if (!OverlaysParentGo)
        throw ArgumentNullException("OverlaysParentGo");
    BehaviourAwareSingleton::OnAwaken();
}

void Overlays::OnStarted()
{
    RegisterChildren<Overlay>(*OverlaysParentGo);
    FinishRegistration(&App::OverlaysPopulated);
    BehaviourAwareSingleton::OnStarted();
}

void Overlays::SetPanelActive(Panel& panel, bool value, const std::any& /*data*/)
{
    // The unchecked cast relies on RegisterChildren being asked for Overlay alone.
    static_cast<Overlay&>(panel).SetActive(value);
}

} // namespace Modules
} // namespace Olvane::Engine
