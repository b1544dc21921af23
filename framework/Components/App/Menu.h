#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Type.h"
#include "platform/Scene/Routine.h"

namespace Olvane::Engine
{

/// The application's menu state. Entering it shows its first screen, and leaving it switches every screen off, after a
/// delay if one is set; entering again within that delay calls the leaving off. While it is entered, the UI hears of
/// the application timer's pauses.
class Menu final
{
public:
    bool IsActive() const { return _isActive; }

    /// False when it already is in that state.
    bool SetActive(bool value);

    Type FirstActiveScreenType() const { return _firstActiveScreenType; }
    void SetFirstActiveScreenType(Type type) { _firstActiveScreenType = type; }

    /// Shown instead of the first screen when the menu is entered from a paused game.
    Type PausedActiveScreenType() const { return _pausedActiveScreenType; }
    void SetPausedActiveScreenType(Type type) { _pausedActiveScreenType = type; }

    /// The seconds of real time for which the screens stay on after the menu is left.
    float DefferScreenDeactivationTime() const { return _defferScreenDeactivationTime; }
    void SetDefferScreenDeactivationTime(float seconds) { _defferScreenDeactivationTime = seconds; }

private:
    void Enter(bool isGamePaused);
    void Leave();

    /// False when no leaving is waiting to switch the screens off.
    bool CancelPendingLeaving();
    static void OnAppTimerPaused(bool pauseStatus);

    bool _isActive = false;
    Type _firstActiveScreenType;
    Type _pausedActiveScreenType;
    float _defferScreenDeactivationTime = 0;
    SubscriptionId _pauseRelay = SubscriptionId::None;
    RoutineId _pendingLeaving = RoutineId::None;
};

} // namespace Olvane::Engine
