/*
 * Gives the input tests a ready-made set of actions that logs what it raises. Construction parses
 * the description into a new asset, subscribes the recording handlers and then enables the asset,
 * so events handled by a later Step end up in the two lists. The handlers keep a pointer to the
 * object, so it must stay where it was built and outlive any events its asset still raises.
 */
#pragma once

#include "platform/Input/InputActionAsset.h"

#include <fmt/core.h>

namespace Olvane::Testing
{

using namespace Platform;

/// One instance of a small description, with a record of what its actions raise.
struct SampleActions
{
    // "Any Click" has two bindings and just the mouse one has groups, which lets tests narrow it
    // by mask or device. "Faster" names a key by its place, while "#(Q)" in "Spawn" names the
    // character a key produces.
    static constexpr std::string_view Description = R"json({"name": "Sample", "controlSchemes": [], "maps": [
        {"name": "Play", "id": "map-1",
         "actions": [{"name": "Aim", "type": "PassThrough"},
                     {"name": "Contact", "type": "Button", "id": "action-2", "interactions": "Press"},
                     {"name": "Any Click", "type": "Button"},
                     {"name": "Cursor", "type": "Value", "initialStateCheck": true}],
         "bindings": [{"path": "<Touchscreen>/primaryTouch/position", "action": "Aim"},
                      {"path": "<Touchscreen>/primaryTouch/press", "action": "Contact"},
                      {"path": "<Mouse>/leftButton", "action": "Any Click", "groups": "Desk;Sofa"},
                      {"path": "<Touchscreen>/press", "action": "Any Click"},
                      {"path": "<Mouse>/position", "action": "Cursor"}]},
        {"name": "Keys",
         "actions": [{"name": "Console", "type": "Button"}, {"name": "Faster", "type": "Button"},
                     {"name": "Spawn", "type": "Button"}],
         "bindings": [{"path": "<Keyboard>/backquote", "action": "Console"},
                      {"path": "<Keyboard>/0", "action": "Faster"},
                      {"path": "<Keyboard>/#(Q)", "action": "Spawn"}]}]})json";

    /// Records a swipe the way a weapon sees it: the contact's two ends, with the aim at each.
    SampleActions()
    {
        // The returned handler reads Aim when it runs, not when it is subscribed, so the position
        // belongs to the event being handled. The label is kept as a view, which is fine for
        // literals such as those passed below.
        const auto recordAs = [this](std::string_view what) {
            return [this, what] {
                const Vector2 aim = (*this)["Aim"].ReadVector2();
                swipes.push_back(fmt::format("{} {:.0f},{:.0f}", what, aim.x, aim.y));
            };
        };
        (*this)["Contact"].Started.Subscribe(recordAs("down"));
        (*this)["Contact"].Canceled.Subscribe(recordAs("up"));
        // Cursor is left out, so mouse movement does not fill the list.
        for (const char* name : {"Any Click", "Console", "Faster", "Spawn"})
            (*this)[name].Performed.Subscribe([this, name] { performed.emplace_back(name); });
        asset.Enable();
    }

    // A misspelt name throws instead of yielding a null pointer to dereference.
    InputAction& operator[](std::string_view name) const { return *asset.FindAction(name, IfMissing::Throw); }

    // A reference, not an owner: nothing here destroys the asset, and a test may destroy it while
    // the lists remain readable.
    InputActionAsset& asset = InputActionAsset::FromJson(Description);
    std::vector<std::string> swipes;
    std::vector<std::string> performed;
};

} // namespace Olvane::Testing
