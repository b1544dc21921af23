/*
 * Gives an overlay its own on/off switch: a change is stored and shown first, then reported to
 * `Overlays`, whose activation event it hears between enabling and disabling.
 */
#include "framework/Components/GUI/Overlay.h"

#include "framework/Modules/App.h"
#include "framework/Modules/Overlays.h"

namespace Olvane::Engine
{

void Overlay::SetActive(bool value)
{
    if (value == IsActive())
        return;
    // Stored before the report, so a nested call with the same value ends at the check above.
    ChangeState(value);
    Overlays::Required().OnOverlaySetActive(Type::Of(*this), value);
}

void Overlay::OnEnabled()
{
    if (Overlays* overlays = Overlays::Instance())
        overlays->OverlayActivated.Subscribe(this, &Overlay::OnOverlayActivated);
    Panel::OnEnabled();
}

void Overlay::OnDisabled()
{
    if (Overlays* overlays = Overlays::Instance())
        overlays->OverlayActivated.Unsubscribe(this, &Overlay::OnOverlayActivated);
    Panel::OnDisabled();
}

void Overlay::OnActivated()
{
    SetShown(true);
}

void Overlay::OnDeactivated()
{
    SetShown(false);
}

void Overlay::SetShown(bool shown)
{
    if (App::Required().Meta->OverlaysAutoActivateSceneObjects)
        Owner().SetActive(shown);
}

} // namespace Olvane::Engine
