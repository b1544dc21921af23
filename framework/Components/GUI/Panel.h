#pragma once

#include "framework/BehaviourAware.h"

namespace Olvane::Engine
{

/// What screens, modals and overlays have in common: an on/off state of their own, apart from that of their object.
class Panel : public BehaviourAware
{
public:
    virtual bool IsActive() const { return _isActive; }

    // Only for those that their registry counts as active.
    virtual void OnAppTimerPaused(bool /*pauseStatus*/) {}
    virtual void OnGameTimerPaused(bool /*pauseStatus*/) {}

protected:
    Panel() = default;

    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;

    /// Stores the state and calls the matching hook.
    void ChangeState(bool value);

private:
    bool _isActive = false;
};

} // namespace Olvane::Engine
