#pragma once

#include "framework/Prelude.h"

namespace Olvane::Engine
{

/// Turns each lifecycle hook of `Base` into an event and a flag that stays set, so `IsEnabled` means "has been enabled
/// at least once". An override of a hook calls the one it overrides.
template <class Base>
class LifecycleAware : public Base
{
public:
    Event<> Awaken;
    Event<> Started;
    Event<> Enabled;
    Event<> Disabled;
    Event<> Destroyed;

    bool IsAwaken() const { return _isAwaken; }
    bool IsStarted() const { return _isStarted; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsDisabled() const { return _isDisabled; }
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    LifecycleAware() = default;

    void OnAwaken() override { Mark(_isAwaken, Awaken); }
    void OnEnabled() override { Mark(_isEnabled, Enabled); }
    void OnDisabled() override { Mark(_isDisabled, Disabled); }
    void OnDestroyed() override { Mark(_isDestroyed, Destroyed); }

    /// For the first-frame hook, which not every `Base` has.
    void MarkStarted() { Mark(_isStarted, Started); }

private:
    static void Mark(bool& flag, const Event<>& event)
    {
        flag = true;
        event.Raise();
    }

    bool _isAwaken = false;
    bool _isStarted = false;
    bool _isEnabled = false;
    bool _isDisabled = false;
    bool _isDestroyed = false;
};

} // namespace Olvane::Engine
