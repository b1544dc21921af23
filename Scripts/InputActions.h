/*
 * Gives typed access to one input asset. A caller picks a map through `Ravelmor()`, `Weapons()` or
 * `DevTools()`, then enables it, fetches single actions or attaches a listener that implements the
 * map's whole callback interface. The three wrappers share `MapActions`, which finds maps and
 * actions by name at each call instead of keeping pointers to them. The methods of `InputActions`
 * itself forward to the asset and are not tied to one map. Listeners should be removed before
 * `Dispose`, because their subscriptions are reached through the asset.
 */
#pragma once

#include "Scripts/Prelude.h"
#include "platform/Input/InputActionAsset.h"

#include <vector>

namespace Ravelmor
{

/// The game's input actions in three maps. Every consumer makes a set of its own and enables only what it uses, so none
/// of them can switch off another's input.
class InputActions
{
public:
    // A handler is called for the start, the perform and the cancel of its action, so an
    // implementation that should act once per key press has to check the phase. A method added
    // here is called only after the map's `Actions` table names it.
    struct IRavelmorActions
    {
        virtual ~IRavelmorActions() = default;
        virtual void OnToggleConsole(const InputContext& context) = 0;
        virtual void OnSpeedUpTime(const InputContext& context) = 0;
        virtual void OnSpeedDownTime(const InputContext& context) = 0;
        virtual void OnLevelClick(const InputContext& context) = 0;
        virtual void OnCursorPosition(const InputContext& context) = 0;
    };

    // The first two are driven by the primary touch, `OnClick` by the left mouse button.
    struct IWeaponsActions
    {
        virtual ~IWeaponsActions() = default;
        virtual void OnPrimaryPosition(const InputContext& context) = 0;
        virtual void OnPrimaryContact(const InputContext& context) = 0;
        virtual void OnClick(const InputContext& context) = 0;
    };

    // All methods are pure virtual, so a listener needs a body, if only an empty one, even for the
    // keys it ignores.
    struct IDevToolsActions
    {
        virtual ~IDevToolsActions() = default;
        virtual void OnSpawnBasicAlien(const InputContext& context) = 0;
        virtual void OnSpawnBuffedAlien(const InputContext& context) = 0;
        virtual void OnSpawnPartiallyShieldedAlien(const InputContext& context) = 0;
        virtual void OnSpawnFullyShieldedAlien(const InputContext& context) = 0;
        virtual void OnSpawnSpecialMovementAlien(const InputContext& context) = 0;
        virtual void OnSpawnSpiralMovementAlien(const InputContext& context) = 0;
        virtual void OnSpawnExploderAlien(const InputContext& context) = 0;
        virtual void OnSpawnBoss01(const InputContext& context) = 0;
        virtual void OnSpawnBoss02(const InputContext& context) = 0;
        virtual void OnSpawnBoss03(const InputContext& context) = 0;
        virtual void OnSpawnBoss04(const InputContext& context) = 0;
        virtual void OnCycleSpawnAreaId(const InputContext& context) = 0;
        virtual void OnDestroyAliens(const InputContext& context) = 0;
        virtual void OnDestroyBoss(const InputContext& context) = 0;
        virtual void OnDestroyPlanet(const InputContext& context) = 0;
        virtual void OnRechargeDeathWave(const InputContext& context) = 0;
        virtual void OnToggleDebugGUI(const InputContext& context) = 0;
        virtual void OnNextWave(const InputContext& context) = 0;
    };

    /// One map of the set, with the objects that listen to all of its actions.
    template <class Callbacks>
    class MapActions
    {
    public:
        // Stores the asset without looking for the map; a wrong map name shows up only at the
        // first `Get`.
        explicit MapActions(InputActionAsset& asset) : _asset(asset) {}

        InputActionMap& Get() const;
        // Lets a wrapper be passed directly where an `InputActionMap&` is expected.
        operator InputActionMap&() const { return Get(); }

        // Const because the wrapper itself does not change. Through the const `Weapons()` a map
        // can thus still be enabled, but no listener can be added.
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool IsEnabled() const { return Get().IsEnabled(); }

        /// The listener hears every action start, perform and cancel, and must be removed before it goes.
        void AddCallbacks(Callbacks& listener);
        // Needs the very object that was added, since the list entry is matched by its address.
        void RemoveCallbacks(Callbacks& listener);

        /// Replaces all listeners; null leaves none.
        void SetCallbacks(Callbacks* listener);

    protected:
        // Throws on an unknown name, so the accessors below can return references without a null
        // check. The search is limited to this map and repeated at each call.
        InputAction& Action(std::string_view name) const { return *Get().FindAction(name, IfMissing::Throw); }

    private:
        Ref<InputActionAsset> _asset;
        // Not owned. The list keeps a listener from being added twice and tells `SetCallbacks`
        // whom to remove.
        std::vector<Callbacks*> _listeners;
    };

    /// The development build's hot keys.
    struct RavelmorActions : MapActions<IRavelmorActions>
    {
        using MapActions::MapActions;

        // The string must follow the table's spelling, not the method's: here it contains a space,
        // and "ToggleConsole" would throw.
        InputAction& ToggleConsole() const { return Action("Toggle Console"); }
        InputAction& SpeedUpTime() const { return Action("SpeedUpTime"); }
        InputAction& SpeedDownTime() const { return Action("SpeedDownTime"); }
        InputAction& LevelClick() const { return Action("Level Click"); }
        InputAction& CursorPosition() const { return Action("Cursor Position"); }
    };

    /// The touch that aims and fires.
    struct WeaponsActions : MapActions<IWeaponsActions>
    {
        using MapActions::MapActions;

        InputAction& PrimaryPosition() const { return Action("PrimaryPosition"); }
        InputAction& PrimaryContact() const { return Action("PrimaryContact"); }
        InputAction& Click() const { return Action("Click"); }
    };

    /// The developer tools' keys.
    struct DevToolsActions : MapActions<IDevToolsActions>
    {
        using MapActions::MapActions;

        // These accessors suit code that needs a single action and does not want to implement all
        // of `IDevToolsActions`. A misspelt name compiles and fails only when the accessor is
        // called.
        InputAction& SpawnBasicAlien() const { return Action("SpawnBasicAlien"); }
        InputAction& SpawnBuffedAlien() const { return Action("SpawnBuffedAlien"); }
        InputAction& SpawnPartiallyShieldedAlien() const { return Action("SpawnPartiallyShieldedAlien"); }
        InputAction& SpawnFullyShieldedAlien() const { return Action("SpawnFullyShieldedAlien"); }
        InputAction& SpawnSpecialMovementAlien() const { return Action("SpawnSpecialMovementAlien"); }
        InputAction& SpawnSpiralMovementAlien() const { return Action("SpawnSpiralMovementAlien"); }
        InputAction& SpawnExploderAlien() const { return Action("SpawnExploderAlien"); }
        InputAction& SpawnBoss01() const { return Action("SpawnBoss01"); }
        InputAction& SpawnBoss02() const { return Action("SpawnBoss02"); }
        InputAction& SpawnBoss03() const { return Action("SpawnBoss03"); }
        InputAction& SpawnBoss04() const { return Action("SpawnBoss04"); }
        InputAction& CycleSpawnAreaId() const { return Action("CycleSpawnAreaId"); }
        InputAction& DestroyAliens() const { return Action("DestroyAliens"); }
        InputAction& DestroyBoss() const { return Action("DestroyBoss"); }
        InputAction& DestroyPlanet() const { return Action("DestroyPlanet"); }
        InputAction& RechargeDeathWave() const { return Action("RechargeDeathWave"); }
        InputAction& ToggleDebugGUI() const { return Action("ToggleDebugGUI"); }
        InputAction& NextWave() const { return Action("NextWave"); }
    };

    InputActions();
    // A copy would refer to the same asset, so enabling or disposing of one set would affect the
    // other. Deleting the copy operations also leaves the class without move operations.
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    RavelmorActions& Ravelmor() { return _ravelmor; }
    WeaponsActions& Weapons() { return _weapons; }
    const WeaponsActions& Weapons() const { return _weapons; }
    DevToolsActions& DevTools() { return _devTools; }

    InputActionAsset& Asset() const { return *_asset; }
    // Addresses the whole asset; a consumer that needs one map should call `Enable` on that map's
    // wrapper.
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }

    /// Destroys the asset, after which the set is of no use.
    void Dispose();

    const std::optional<InputBinding>& BindingMask() const { return _asset->BindingMask(); }
    // The mask applies to the asset as a whole, not to a single map. It is taken by value and
    // moved on, which saves a copy when the caller passes a temporary.
    void SetBindingMask(std::optional<InputBinding> mask) { _asset->SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<InputDevice>>& Devices() const { return _asset->Devices(); }
    void SetDevices(std::optional<std::vector<InputDevice>> devices) { _asset->SetDevices(std::move(devices)); }
    std::span<const InputControlScheme> ControlSchemes() const { return _asset->ControlSchemes(); }
    std::span<const InputBinding> Bindings() const { return _asset->Bindings(); }

    bool Contains(const InputAction& action) const { return _asset->Contains(action); }
    // Searches the whole asset, and by default answers an unknown name with null instead of
    // throwing as the accessors do, so the result has to be checked.
    InputAction* FindAction(std::string_view nameOrId, IfMissing ifMissing = IfMissing::ReturnNull) const;
    int FindBinding(const InputBinding& mask, InputAction*& action) const { return _asset->FindBinding(mask, action); }

    // NOLINTBEGIN(readability-identifier-naming): the language looks these names up.
    auto begin() const { return _asset->Actions().begin(); }
    auto end() const { return _asset->Actions().end(); }
    // NOLINTEND(readability-identifier-naming)

private:
    // Must stay the first member: members are initialised in the order of declaration, and the
    // three wrappers below are constructed from `*_asset`.
    Ref<InputActionAsset> _asset;
    RavelmorActions _ravelmor;
    WeaponsActions _weapons;
    DevToolsActions _devTools;
};

} // namespace Ravelmor
