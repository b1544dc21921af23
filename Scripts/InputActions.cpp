/*
 * Describes the game's input in compile-time tables, turns them into JSON and connects the
 * resulting actions to listeners. Each callback interface has a `MapTable`; `DescriptionWriter`
 * joins all three into one text, from which `CreateInputAsset` builds the asset of an
 * `InputActions` object. The same tables drive `AddCallbacks` and `RemoveCallbacks`, so an action
 * and its handler are paired in a single row. A new map needs a table, a place in the `Write` call
 * and an explicit instantiation at the end.
 */
#include "Scripts/InputActions.h"

#include "platform/Scene/Destroy.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Ravelmor
{

namespace
{

/// An action of a map, and the listener's handler for it.
template <class Callbacks>
struct ActionRow
{
    std::string_view name;
    void (Callbacks::*handler)(const InputContext&);
    std::string_view type = "Button";
    std::string_view interactions = {};
};

/// A control, and the action that it drives.
struct BindingRow
{
    std::string_view path;
    // Has to equal the name of an action in the same table to the letter, spaces included.
    std::string_view action;
};

/// The fixed description of the map that goes with a callback interface.
template <class Callbacks>
struct MapTable;

template <>
struct MapTable<InputActions::IRavelmorActions>
{
    using Listener = InputActions::IRavelmorActions;

    static constexpr std::string_view Name = "Ravelmor";
    static constexpr auto Actions = std::to_array<ActionRow<Listener>>({
        {"Toggle Console", &Listener::OnToggleConsole},
        {"SpeedUpTime", &Listener::OnSpeedUpTime},
        {"SpeedDownTime", &Listener::OnSpeedDownTime},
        {"Level Click", &Listener::OnLevelClick},
        {"Cursor Position", &Listener::OnCursorPosition, "Value"},
    });
    // Several controls may drive one action: the mouse button and the touch both lead to "Level
    // Click", so six bindings serve five actions.
    static constexpr auto Bindings = std::to_array<BindingRow>({
        {"<Keyboard>/backquote", "Toggle Console"},
        {"<Keyboard>/0", "SpeedUpTime"},
        {"<Keyboard>/9", "SpeedDownTime"},
        {"<Mouse>/leftButton", "Level Click"},
        {"<Touchscreen>/press", "Level Click"},
        {"<Mouse>/position", "Cursor Position"},
    });
};

template <>
struct MapTable<InputActions::IWeaponsActions>
{
    using Listener = InputActions::IWeaponsActions;

    static constexpr std::string_view Name = "Weapons";
    static constexpr auto Actions = std::to_array<ActionRow<Listener>>({
        {"PrimaryPosition", &Listener::OnPrimaryPosition, "PassThrough"},
        {"PrimaryContact", &Listener::OnPrimaryContact, "Button", "Press"},
        {"Click", &Listener::OnClick},
    });
    static constexpr auto Bindings = std::to_array<BindingRow>({
        {"<Touchscreen>/primaryTouch/position", "PrimaryPosition"},
        {"<Touchscreen>/primaryTouch/press", "PrimaryContact"},
        {"<Mouse>/leftButton", "Click"},
    });
};

template <>
struct MapTable<InputActions::IDevToolsActions>
{
    using Listener = InputActions::IDevToolsActions;

    static constexpr std::string_view Name = "DevTools";
    static constexpr auto Actions = std::to_array<ActionRow<Listener>>({
        {"SpawnBasicAlien", &Listener::OnSpawnBasicAlien},
        {"SpawnBuffedAlien", &Listener::OnSpawnBuffedAlien},
        {"SpawnPartiallyShieldedAlien", &Listener::OnSpawnPartiallyShieldedAlien},
        {"SpawnFullyShieldedAlien", &Listener::OnSpawnFullyShieldedAlien},
        {"SpawnSpecialMovementAlien", &Listener::OnSpawnSpecialMovementAlien},
        {"SpawnSpiralMovementAlien", &Listener::OnSpawnSpiralMovementAlien},
        {"SpawnExploderAlien", &Listener::OnSpawnExploderAlien},
        {"SpawnBoss01", &Listener::OnSpawnBoss01},
        {"SpawnBoss02", &Listener::OnSpawnBoss02},
        {"SpawnBoss03", &Listener::OnSpawnBoss03},
        {"SpawnBoss04", &Listener::OnSpawnBoss04},
        {"CycleSpawnAreaId", &Listener::OnCycleSpawnAreaId},
        {"DestroyAliens", &Listener::OnDestroyAliens},
        {"DestroyBoss", &Listener::OnDestroyBoss},
        {"DestroyPlanet", &Listener::OnDestroyPlanet},
        {"RechargeDeathWave", &Listener::OnRechargeDeathWave},
        {"ToggleDebugGUI", &Listener::OnToggleDebugGUI},
        {"NextWave", &Listener::OnNextWave},
    });
    static constexpr auto Bindings = std::to_array<BindingRow>({
        {"<Keyboard>/#(Q)", "SpawnBasicAlien"},
        {"<Keyboard>/#(W)", "SpawnBuffedAlien"},
        {"<Keyboard>/#(E)", "SpawnPartiallyShieldedAlien"},
        {"<Keyboard>/#(R)", "SpawnFullyShieldedAlien"},
        {"<Keyboard>/#(1)", "SpawnBoss01"},
        {"<Keyboard>/#(2)", "SpawnBoss02"},
        {"<Keyboard>/#(3)", "SpawnBoss03"},
        {"<Keyboard>/#(4)", "SpawnBoss04"},
        {"<Keyboard>/#(S)", "CycleSpawnAreaId"},
        {"<Keyboard>/#(T)", "SpawnSpecialMovementAlien"},
        {"<Keyboard>/#(Y)", "SpawnSpiralMovementAlien"},
        {"<Keyboard>/#(Z)", "DestroyAliens"},
        {"<Keyboard>/#(X)", "DestroyBoss"},
        {"<Keyboard>/#(M)", "RechargeDeathWave"},
        {"<Keyboard>/#(V)", "ToggleDebugGUI"},
        {"<Keyboard>/#(U)", "SpawnExploderAlien"},
        {"<Keyboard>/#(K)", "NextWave"},
        {"<Keyboard>/#(P)", "DestroyPlanet"},
    });
};

/// Writes the tables as the JSON that the input system reads, and gives each entry an id of its own.
class DescriptionWriter
{
public:
    template <class... Callbacks>
    std::string Write()
    {
        // Braced initialisers are evaluated from left to right, so the maps draw their ids in the
        // order of the template arguments and the text comes out the same on each run.
        const std::array maps{WriteMap<MapTable<Callbacks>>()...};
        return fmt::format(R"({{"name":"InputActions","maps":[{}],"controlSchemes":[]}})", fmt::join(maps, ","));
    }

private:
    template <class Table>
    std::string WriteMap()
    {
        // The rows draw their ids before the map draws its own. In the first map the five actions
        // take 1 to 5, the six bindings 6 to 11 and the map 12, so the map's id ends in
        // 00000000000c.
        const std::string actions = WriteRows(Table::Actions);
        const std::string bindings = WriteRows(Table::Bindings);
        return fmt::format(R"({{"name":"{}","id":"{}","actions":[{}],"bindings":[{}]}})", Table::Name, NextId(),
                           actions, bindings);
    }

    template <class Rows>
    std::string WriteRows(const Rows& rows)
    {
        std::vector<std::string> written;
        written.reserve(std::size(rows));
        // The type of the row picks the `WriteRow` overload, which lets actions and bindings share
        // this loop.
        for (const auto& row : rows)
            written.push_back(WriteRow(row));
        return fmt::to_string(fmt::join(written, ","));
    }

    template <class Callbacks>
    std::string WriteRow(const ActionRow<Callbacks>& action)
    {
        // Doubled braces print as single ones. Any type but "Button" expects a Vector2, and only
        // "Value" turns the initial state check on: "Cursor Position" gets Vector2 and true,
        // "PrimaryPosition" Vector2 and false. An action with another kind of value needs a new
        // case here. Texts go in unescaped, so the tables must hold no quotes or backslashes.
        return fmt::format(R"({{"name":"{}","type":"{}","id":"{}","expectedControlType":"{}","processors":"",)"
                           R"("interactions":"{}","initialStateCheck":{}}})",
                           action.name, action.type, NextId(), action.type == "Button" ? "Button" : "Vector2",
                           action.interactions, action.type == "Value");
    }

    std::string WriteRow(const BindingRow& binding)
    {
        return fmt::format(R"({{"name":"","id":"{}","path":"{}","interactions":"","processors":"","groups":"",)"
                           R"("action":"{}","isComposite":false,"isPartOfComposite":false}})",
                           NextId(), binding.path, binding.action);
    }

    // Counting starts at 1 and is written as twelve hexadecimal digits, so 19 becomes
    // 000000000013. A row inserted in a table shifts all ids after it; code should therefore refer
    // to actions by name.
    std::string NextId() { return fmt::format("7a3e1c52-90bd-4f68-a41e-{:012x}", ++_lastId); }

    int _lastId = 0;
};

InputActionAsset& CreateInputAsset()
{
    // Written on the first call and then kept, so all sets are built from the same text and carry
    // equal ids.
    static const std::string Description =
        DescriptionWriter()
            .Write<InputActions::IRavelmorActions, InputActions::IWeaponsActions, InputActions::IDevToolsActions>();
    return InputActionAsset::FromJson(Description);
}

std::array<Event<const InputContext&>*, 3> PhasesOf(InputAction& action)
{
    // Addresses rather than copies, so that a subscription reaches the action's own events.
    return {&action.Started, &action.Performed, &action.Canceled};
}

} // namespace

template <class Callbacks>
InputActionMap& InputActions::MapActions<Callbacks>::Get() const
{
    // Searched anew at each call. A missing map throws, so the dereference never meets null.
    return *_asset->FindMap(MapTable<Callbacks>::Name, IfMissing::Throw);
}

template <class Callbacks>
void InputActions::MapActions<Callbacks>::AddCallbacks(Callbacks& listener)
{
    // Subscribing a listener twice would make it hear each phase twice.
    if (std::ranges::find(_listeners, &listener) != _listeners.end())
        return;
    _listeners.push_back(&listener);
    // Every action is subscribed in three phases, so a listener of the Weapons map, with three
    // actions, gets nine subscriptions. One handler serves all three phases and has to tell them
    // apart by the context.
    for (const ActionRow<Callbacks>& row : MapTable<Callbacks>::Actions)
        for (auto* phase : PhasesOf(Action(row.name)))
            phase->Subscribe(&listener, row.handler);
}

template <class Callbacks>
void InputActions::MapActions<Callbacks>::RemoveCallbacks(Callbacks& listener)
{
    std::erase(_listeners, &listener);
    // Walks the same table as `AddCallbacks`, so each subscription made there has its counterpart
    // here.
    for (const ActionRow<Callbacks>& row : MapTable<Callbacks>::Actions)
        for (auto* phase : PhasesOf(Action(row.name)))
            phase->Unsubscribe(&listener, row.handler);
}

template <class Callbacks>
void InputActions::MapActions<Callbacks>::SetCallbacks(Callbacks* listener)
{
    // `RemoveCallbacks` erases the entry, so the list shrinks each time and the loop ends. The
    // argument refers to the listener itself, not to its slot in the vector, and so stays valid
    // during the erase.
    while (!_listeners.empty())
        RemoveCallbacks(*_listeners.back());
    if (listener != nullptr)
        AddCallbacks(*listener);
}

// The member functions are defined in this source file, so other files can link them only for the
// interfaces instantiated here.
template class InputActions::MapActions<InputActions::IRavelmorActions>;
template class InputActions::MapActions<InputActions::IWeaponsActions>;
template class InputActions::MapActions<InputActions::IDevToolsActions>;

InputActions::InputActions() : _asset(CreateInputAsset()), _ravelmor(*_asset), _weapons(*_asset), _devTools(*_asset) {}

void InputActions::Dispose()
{
    DestroyImmediate(_asset.Get());
}

InputAction* InputActions::FindAction(std::string_view nameOrId, IfMissing ifMissing) const
{
    return _asset->FindAction(nameOrId, ifMissing);
}

} // namespace Ravelmor
