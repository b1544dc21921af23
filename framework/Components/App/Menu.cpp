/*
 * Turns each change of the menu state into calls on the screens and on the application timer's
 * pause event. SetActive lets only real changes through, so entering and leaving alternate, and
 * the subscription made by the one is dropped by the other. The two also share the id of the
 * pending switch-off, through which a quick return can stop it.
 */
#include "framework/Components/App/Menu.h"

#include "framework/Modules/App.h"
#include "framework/Modules/Screens.h"

#include <utility>

namespace Olvane::Engine
{

bool Menu::SetActive(bool value)
{
    if (value == _isActive)
        return false;
    _isActive = value;
    if (value)
        Enter(App::Required().IsGamePaused());
    else
        Leave();
    return true;
}

void Menu::Enter(bool isGamePaused)
{
    _pauseRelay = App::Required().Timer().Paused.Subscribe(&Menu::OnAppTimerPaused);
    const bool wasLeaving = CancelPendingLeaving();

    const Type type = isGamePaused ? _pausedActiveScreenType : _firstActiveScreenType;
    // An empty type skips this check and goes on to the screens as it is.
    if (type && !type.IsSubclassOf(Type::Of<Screen>()))
        throw ArgumentException(Texts::Errors::TypeSpecifiedMustBeOfDifferentType,
                                isGamePaused ? "PausedActiveScreenType" : "FirstActiveScreenType");

    Screens& screens = Screens::Required();
    // A cancelled leaving has left the screens on, and the one to show may be among them.
    if (wasLeaving && screens.IsScreenActive(type))
        return;
    screens.SetScreenActive(type, true);
}

void Menu::Leave()
{
    _pendingLeaving = Screens::Required().DeactivateActiveScreens(_defferScreenDeactivationTime);
    App::Required().Timer().Paused.Unsubscribe(_pauseRelay);
}

bool Menu::CancelPendingLeaving()
{
    // The exchange forgets the id as it is read, so one routine is never stopped twice.
    return SceneComponent::StopRoutine(std::exchange(_pendingLeaving, RoutineId::None));
}

void Menu::OnAppTimerPaused(bool pauseStatus)
{
    PanelRegistry::NotifyAll(&INotifyPaused::NotifyAppPaused, pauseStatus);
}

} // namespace Olvane::Engine
