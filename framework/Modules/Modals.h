#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Components/GUI/Modal.h"
#include "framework/Components/GUI/StackingPanelRegistry.h"

namespace Olvane::Engine
{
inline namespace Modules
{

/// Registers the dialogs by their exact class, and opens and closes each without touching the others.
class Modals : public BehaviourAwareSingleton<Modals>, public StackingPanelRegistry
{
public:
    Event<Type> ModalActivated;
    Event<const std::vector<Type>&> ModalsDeactivated;

    Ref<SceneObject> ModalsParentGo;

    Modals();

    int ModalCount() const { return PanelCount(); }
    Modal* GetModal(Type modalType) const { return static_cast<Modal*>(FindPanel(modalType)); }
    std::vector<Modal*> GetActiveModals() const { return ListedPanels<Modal>(); }
    bool IsModalActive(Type type) const { return IsListed(type); }

    /// False, with a report, for an unregistered class or a modal that already is in that state. Without a delay, which
    /// is in real time, the switch is over when this returns.
    bool SetModalActive(Type modalType, bool value, const std::any& data = {}, float defferActiveStateChangeByTime = 0);
    void DeactivateAllModals(const std::vector<Type>& skipModalTypes = {}) { DeactivateAll(skipModalTypes); }

    /// How a modal reports that it has been switched.
    void OnModalSetActive(Type modalType, bool value, const std::any& data);

    template <std::derived_from<Modal> T>
    T* GetModal() const
    {
        return static_cast<T*>(GetModal(Type::Of<T>()));
    }

    template <std::derived_from<Modal> T>
    bool IsModalActive() const
    {
        return IsModalActive(Type::Of<T>());
    }

    template <std::derived_from<Modal> T>
    bool SetModalActive(bool value, const std::any& data = {})
    {
        return SetModalActive(Type::Of<T>(), value, data);
    }

protected:
    void OnAwaken() override;
    void OnStarted() override;

private:
    void SetPanelActive(Panel& panel, bool value, const std::any& data) override;
    void RaiseActivated(Type type) override { ModalActivated.Raise(type); }
    void RaiseDeactivated(const std::vector<Type>& types) override { ModalsDeactivated.Raise(types); }
};

} // namespace Modules
} // namespace Olvane::Engine
