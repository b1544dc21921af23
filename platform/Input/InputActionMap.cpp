/*
 * Searches and switches a group of actions by going through its list.
 */
#include "platform/Input/InputActionMap.h"

#include <algorithm>

namespace Olvane::Platform
{

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : _asset(asset), _name(std::move(name)), _id(std::move(id))
{
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, IfMissing ifMissing)
{
    for (InputAction& action : _actions)
        if (action.Name() == nameOrId || action.Id() == nameOrId)
            return &action;
    return Missing(nameOrId, ifMissing);
}

// Actions that are already enabled keep their progress, since `InputAction::Enable` returns early
// for them.
void InputActionMap::Enable()
{
    std::ranges::for_each(_actions, &InputAction::Enable);
}

void InputActionMap::Disable()
{
    std::ranges::for_each(_actions, &InputAction::Disable);
}

// A map without actions is never enabled, as `any_of` is false for an empty list.
bool InputActionMap::IsEnabled() const
{
    return std::ranges::any_of(_actions, &InputAction::IsEnabled);
}

} // namespace Olvane::Platform
