#pragma once

#include "platform/Core/Event.h"
#include "platform/Input/InputBinding.h"
#include "platform/Input/InputControl.h"

#include <span>
#include <vector>

namespace Olvane::Platform
{

class InputAction;
class InputActionMap;

enum class InputActionType
{
    /// Started and performed when pressed, cancelled when released.
    Button,

    /// Started when it leaves zero, performed on every change, cancelled when it is back at zero.
    Value,

    /// Performed on every change, and nothing else.
    PassThrough
};

/// What an action's handlers are told. The times are on the clock of `Time::RealTime`.
struct InputContext
{
    const InputAction* action = nullptr;
    double startTime = 0;
    double time = 0;
};

/// Something that the player can do, apart from the controls that do it. It starts disabled.
class InputAction
{
public:
    struct Description
    {
        std::string name;
        std::string id;
        InputActionType type = InputActionType::Button;

        /// Whether a control that is already in use when the action is enabled starts it.
        bool checksInitialState = false;
        std::vector<InputBinding> bindings;
    };

    Event<const InputContext&> Started;
    Event<const InputContext&> Performed;
    Event<const InputContext&> Canceled;

    InputAction(InputActionMap& map, Description description);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;
    ~InputAction();

    const std::string& Name() const { return _description.name; }
    const std::string& Id() const { return _description.id; }
    InputActionMap& Map() const { return _map; }
    std::span<const InputBinding> Bindings() const { return _description.bindings; }

    /// A press that began earlier is none of its business: its release raises nothing.
    void Enable();

    /// Raises nothing, even in the middle of a press.
    void Disable();
    bool IsEnabled() const { return _isEnabled; }

    /// The value of its first control that is not at zero; zero while it is disabled.
    Vector2 ReadVector2() const;
    bool IsPressed() const { return ReadVector2() != Vector2(0); }

private:
    friend class InputActionAsset;
    friend class InputDispatcher;

    void ResolveControls();
    void ForgetProgress();
    void Update(double time);
    void Perform(double time);
    void Raise(const Event<const InputContext&>& event, double time) const;

    InputActionMap& _map;
    Description _description;
    std::vector<InputControl> _controls;
    Vector2 _lastValue;
    double _startTime = 0;
    bool _isEnabled = false;
    bool _isInProgress = false;
};

} // namespace Olvane::Platform
