/*
 * Turns switch requests into routines that wait out the delays, update the list of active screens
 * and raise the events. Requests from callers and reports from screens both enter through
 * SetScreenActive and end in CarryOut, while DeactivateActiveScreens shares only SwitchOffScreens
 * with them. Registration in OnStarted has to come first, because SetScreenActive refuses a class
 * it cannot find.
 */
#include "framework/Modules/Screens.h"

#include "framework/Modules/App.h"

namespace Olvane::Engine
{
inline namespace Modules
{

Screens::Screens()
    : PanelRegistry({Texts::Tags::Screens, Texts::Errors::ScreenIsAlreadyActive, Texts::Errors::ScreenIsNotActive})
{
}

bool Screens::IsScreenPrevious(Type type) const
{
    return _previousScreen && Type::Of(*_previousScreen) == type;
}

bool Screens::SetScreenActive(Type screenType, bool value, float defferActivationTime, float defferDeactivationTime,
                              std::vector<Type> skipScreenTypes, bool changeActiveState)
{
    if (!screenType)
        throw ArgumentNullException("screenType");
    Screen* screen = GetScreen(screenType);
    if (screen == nullptr || !AcceptSwitch(screenType, value))
        return false;

    // Comes before StartRoutine because a switch without delays is carried out inside that call,
    // and because the skip list is moved away there.
    ScreensWillBeDeactivated.Raise(ListedTypes(skipScreenTypes));
    StartRoutine(Switch(
        {screen, value, defferActivationTime, defferDeactivationTime, std::move(skipScreenTypes), changeActiveState}));
    return true;
}

RoutineId Screens::DeactivateActiveScreens(float defferDeactivationTime)
{
    return StartRoutine(SwitchOffAllAfter(defferDeactivationTime));
}

void Screens::OnScreenSetActive(Type screenType, bool value)
{
    // A report that arrives while CarryOut is switching the screen must not start a second switch.
    // Otherwise the screen has already changed itself, so only the list and the events have to
    // follow.
    if (!IsBeingSwitched(screenType))
        SetScreenActive(screenType, value, 0, 0, {}, false);
}

void Screens::OnAwaken()
{
    if (!ScreensParentGo)
        throw ArgumentNullException("ScreensParentGo");
    BehaviourAwareSingleton::OnAwaken();
}

void Screens::OnStarted()
{
    RegisterChildren(*ScreensParentGo);
    if (TopScreensParentGo)
        RegisterChildren(*TopScreensParentGo);
    for (const Ref<Panel>& screen : Panels())
        WarmUp(*screen);
    FinishRegistration(&App::ScreensPopulated);
    BehaviourAwareSingleton::OnStarted();
}

void Screens::RegisterChildren(const SceneObject& parent)
{
    for (const Ref<SceneObject>& child : PanelObjectsOf(parent))
        Register(child->Get<Screen>());
}

Routine Screens::Switch(Request request)
{
    if (request.activationDelay > 0)
        co_await Wait::RealSeconds(request.activationDelay);
    if (request.deactivationDelay > 0)
        co_await Wait::RealSeconds(request.deactivationDelay);
    CarryOut(request);
}

void Screens::CarryOut(const Request& request)
{
    Screen& screen = *request.screen;
    const Type type = Type::Of(screen);

    // With A on and nothing skipped, switching B on makes A the previous screen and reports {A};
    // switching B off then reports {B}.
    std::vector<Type> switchedOff{type};
    if (request.value)
    {
        std::vector<Type> staying = request.skipped;
        staying.push_back(type);
        switchedOff = SwitchOffScreens(staying);
        List(screen);
    }
    else
    {
        Unlist(screen);
        _previousScreen = screen;
    }

    if (request.changeActiveState)
        SwitchGuarded(screen, [&] { screen.SetActive(request.value); });
    if (request.value)
        ScreenActivated.Raise(type);
    ScreensDeactivated.Raise(switchedOff);
}

Routine Screens::SwitchOffAllAfter(float delay)
{
    if (delay > 0)
        co_await Wait::RealSeconds(delay);
    SwitchOffScreens({});
}

std::vector<Type> Screens::SwitchOffScreens(const std::vector<Type>& except)
{
    return SwitchOffAll(except, [this](Panel& screen, bool wasListed) {
        // A panel that was not listed leaves the previous screen as it was.
        if (wasListed)
            _previousScreen = screen;
        static_cast<Screen&>(screen).SetActive(false);
    });
}

} // namespace Modules
} // namespace Olvane::Engine
