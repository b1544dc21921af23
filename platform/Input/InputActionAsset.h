#pragma once

#include "platform/Input/InputActionMap.h"
#include "platform/Scene/Asset.h"

#include <optional>

namespace Olvane::Platform
{

/// A set of action maps built from a JSON description. Two sets built from one description share nothing, so each
/// consumer can switch its own. Destroying the asset disables its actions.
class InputActionAsset final : public DataAsset
{
public:
    /// Throws `ArgumentException` for a description that cannot be read or that binds an unknown control or action.
    static InputActionAsset& FromJson(std::string_view description);

    void Enable();
    void Disable();

    /// Every action, map by map.
    std::span<InputAction* const> Actions() const { return _actions; }
    bool Contains(const InputAction& action) const { return &action.Map().Owner() == this; }

    /// Every binding, in the order of the description.
    std::span<const InputBinding> Bindings() const { return _bindings; }
    std::span<const InputControlScheme> ControlSchemes() const { return _controlSchemes; }

    InputActionMap* FindMap(std::string_view nameOrId, IfMissing ifMissing = IfMissing::ReturnNull);

    /// By id, by name, or by "map/action".
    InputAction* FindAction(std::string_view nameOrId, IfMissing ifMissing = IfMissing::ReturnNull);

    /// Finds the first action with a binding that matches, and returns that binding's index among the action's own.
    /// With no match the action is null and the index -1.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    /// With a mask, only the bindings that match it are live.
    const std::optional<InputBinding>& BindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask);

    /// With a list, only the bindings to these devices are live.
    const std::optional<std::vector<InputDevice>>& Devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<InputDevice>> devices);

private:
    friend class InputDescriptionReader;

    void OnDisabled() override { Disable(); }
    void ResolveControls();

    std::list<InputActionMap> _maps;
    std::vector<InputAction*> _actions;
    std::vector<InputBinding> _bindings;
    std::vector<InputControlScheme> _controlSchemes;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<InputDevice>> _devices;
};

} // namespace Olvane::Platform
