/*
 * Passes switching and searches on to the maps and actions that it owns, and holds the mask and
 * the device list that decide which bindings are live. Setting either of them makes every action
 * resolve its controls again at once, which also drops a press in progress without a `Canceled`
 * event.
 */
#include "platform/Input/InputActionAsset.h"

#include "platform/Input/InputDescriptionReader.h"

#include <algorithm>

namespace Olvane::Platform
{

InputActionAsset& InputActionAsset::FromJson(std::string_view description)
{
    return InputDescriptionReader::Read(description);
}

void InputActionAsset::Enable()
{
    std::ranges::for_each(_maps, &InputActionMap::Enable);
}

void InputActionAsset::Disable()
{
    std::ranges::for_each(_maps, &InputActionMap::Disable);
}

InputActionMap* InputActionAsset::FindMap(std::string_view nameOrId, IfMissing ifMissing)
{
    for (InputActionMap& map : _maps)
        if (map.Name() == nameOrId || map.Id() == nameOrId)
            return &map;
    return Missing(nameOrId, ifMissing);
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, IfMissing ifMissing)
{
    for (InputActionMap& map : _maps)
    {
        // In a map named "Menu", "Menu/Open" is looked up as "Open"; a map of another name gets
        // the whole text, as does every map for an id or a bare name.
        const std::string prefix = map.Name() + '/';
        if (InputAction* action = map.FindAction(nameOrId.substr(nameOrId.starts_with(prefix) ? prefix.size() : 0)))
            return action;
    }
    return Missing(nameOrId, ifMissing);
}

// The earliest action in the description wins, then its earliest binding. A mask with no text set
// matches the first binding of the first action that has one.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const
{
    for (InputAction* candidate : _actions)
    {
        const std::span<const InputBinding> bindings = candidate->Bindings();
        const auto match = std::ranges::find_if(bindings, [&](const InputBinding& own) { return own.Matches(mask); });
        if (match != bindings.end())
        {
            action = candidate;
            return static_cast<int>(match - bindings.begin());
        }
    }
    action = nullptr;
    return -1;
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask)
{
    // Stored first, because each action reads the mask back through its map's owner while it
    // resolves.
    _bindingMask = std::move(mask);
    ResolveControls();
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice>> devices)
{
    _devices = std::move(devices);
    ResolveControls();
}

void InputActionAsset::ResolveControls()
{
    std::ranges::for_each(_actions, &InputAction::ResolveControls);
}

} // namespace Olvane::Platform
