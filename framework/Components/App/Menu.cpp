#include "framework/Components/App/Menu.h"

#include "framework/Modules/App.h"
#include "framework/Modules/Screens.h"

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

    const Type type = isGamePaused ? _pausedActiveScreenType : _firstActiveScreenType;
    if (type && !type.IsSubclassOf(Type::Of<Screen>()))
        throw ArgumentException(Texts::Errors::TypeSpecifiedMustBeOfDifferentType,
                                isGamePaused ? "PausedActiveScreenType" : "FirstActiveScreenType");
    Screens::Required().SetScreenActive(type, true);
}

void Menu::Leave()
{
    Screens::Required().DeactivateActiveScreens(_defferScreenDeactivationTime);
    App::Required().Timer().Paused.Unsubscribe(_pauseRelay);
}

void Menu::OnAppTimerPaused(bool pauseStatus)
{
    PanelRegistry::NotifyAll(&INotifyPaused::NotifyAppPaused, pauseStatus);
}

} // namespace Olvane::Engine
