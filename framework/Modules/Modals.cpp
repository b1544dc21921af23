/*
 * Fits the shared panel registry to modals: it supplies their texts and parent object, passes
 * requests and reports on to the registry, and carries out the switch on the modal itself.
 */
#include "framework/Modules/Modals.h"

#include "framework/Modules/App.h"

namespace Olvane::Engine
{
inline namespace Modules
{

Modals::Modals()
    : StackingPanelRegistry(*this,
                            {Texts::Tags::Modals, Texts::Errors::ModalIsAlreadyActive, Texts::Errors::ModalIsNotActive},
                            {"modal", "modalType"})
{
}

bool Modals::SetModalActive(Type modalType, bool value, const std::any& data, float defferActiveStateChangeByTime)
{
    return RequestSwitch(modalType, value, data, defferActiveStateChangeByTime);
}

void Modals::OnModalSetActive(Type modalType, bool value, const std::any& data)
{
    OnPanelSetActive(modalType, value, data);
}

void Modals::OnAwaken()
{
    // Checked on waking, because OnStarted dereferences the parent.
    if (!ModalsParentGo)
        throw ArgumentNullException("ModalsParentGo");
    BehaviourAwareSingleton::OnAwaken();
}

void Modals::OnStarted()
{
    // The children must be registered before the registration is finished.
    RegisterChildren<Modal>(*ModalsParentGo);
    FinishRegistration(&App::ModalsPopulated);
    BehaviourAwareSingleton::OnStarted();
}

void Modals::SetPanelActive(Panel& panel, bool value, const std::any& data)
{
    // The cast is unchecked. It holds because RegisterChildren is asked for Modal, so register no
    // other kind of panel here.
    static_cast<Modal&>(panel).SetActive(value, data);
}

} // namespace Modules
} // namespace Olvane::Engine
