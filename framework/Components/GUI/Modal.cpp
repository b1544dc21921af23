/*
 * Adds data, reporting and visibility to a panel's change of state. SetActive does the change and
 * then tells Modals, while the activation hooks switch the object on or off if the settings say
 * so.
 */
#include "framework/Components/GUI/Modal.h"

#include "framework/Modules/App.h"
#include "framework/Modules/Modals.h"

namespace Olvane::Engine
{

void Modal::SetActive(bool value, const std::any& data)
{
    if (value == IsActive())
        return;
    // Stored before the state changes, so that code run by the change already finds the new data.
    _data = data;
    ChangeState(value);
    Modals::Required().OnModalSetActive(Type::Of(*this), value, data);
}

void Modal::OnEnabled()
{
    if (Modals* modals = Modals::Instance())
        modals->ModalActivated.Subscribe(this, &Modal::OnModalActivated);
    Panel::OnEnabled();
}

void Modal::OnDisabled()
{
    if (Modals* modals = Modals::Instance())
        modals->ModalActivated.Unsubscribe(this, &Modal::OnModalActivated);
    Panel::OnDisabled();
}

void Modal::OnActivated()
{
    SetShown(true);
}

void Modal::OnDeactivated()
{
    SetShown(false);
}

void Modal::SetShown(bool shown)
{
    if (App::Required().Meta->ModalsAutoActivateSceneObjects)
        Owner().SetActive(shown);
}

} // namespace Olvane::Engine
