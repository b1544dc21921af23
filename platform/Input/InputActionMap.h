#pragma once

#include "platform/Input/IfMissing.h"
#include "platform/Input/InputAction.h"

#include <list>

namespace Olvane::Platform
{

class InputActionAsset;

/// A named group of actions that can be switched together.
class InputActionMap
{
public:
    InputActionMap(InputActionAsset& asset, std::string name, std::string id);

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionAsset& Owner() const { return _asset; }
    std::list<InputAction>& Actions() { return _actions; }

    InputAction* FindAction(std::string_view nameOrId, IfMissing ifMissing = IfMissing::ReturnNull);

    void Enable();
    void Disable();

    /// True when any of its actions is enabled.
    bool IsEnabled() const;

private:
    InputActionAsset& _asset;
    std::string _name;
    std::string _id;
    std::list<InputAction> _actions;
};

} // namespace Olvane::Platform
