#pragma once

#include "framework/Components/GUI/PanelRegistry.h"

#include <any>

namespace Olvane::Engine
{

/// A registry whose panels are switched one by one and may all be on together: the whole of `Modals` and `Overlays`
/// but for their names.
class StackingPanelRegistry : public PanelRegistry
{
protected:
    /// The names under which a missing panel and a missing class are reported.
    struct ParameterNames
    {
        const char* panel;
        const char* type;
    };

    StackingPanelRegistry(SceneComponent& host, const Warnings& warnings, const ParameterNames& parameterNames)
        : PanelRegistry(warnings), _host(&host), _parameterNames(parameterNames)
    {
    }

    template <class T>
    void RegisterChildren(const SceneObject& parent)
    {
        for (const Ref<SceneObject>& child : PanelObjectsOf(parent))
        {
            T& panel = child->Get<T>();
            Register(panel);
            WarmUp(panel);
        }
    }

    bool RequestSwitch(Type type, bool value, const std::any& data, float delay);
    void OnPanelSetActive(Type type, bool value, const std::any& data);
    void DeactivateAll(const std::vector<Type>& except);

private:
    virtual void SetPanelActive(Panel& panel, bool value, const std::any& data) = 0;
    virtual void RaiseActivated(Type type) = 0;
    virtual void RaiseDeactivated(const std::vector<Type>& types) = 0;

    Routine Switch(Ref<Panel> panel, bool value, std::any data, float delay);
    void CarryOut(Panel& panel, bool value, const std::any& data);
    void AnnounceDeactivation(Type type);

    SceneComponent* _host;
    ParameterNames _parameterNames;
    std::vector<Type> _spareTypes;
};

} // namespace Olvane::Engine
