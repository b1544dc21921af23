/*
 * Runs a screen's own on/off state, reporting a change to `Screens` once it has been stored and
 * shown. While enabled, the screen also hears which screen was activated and which are about to go
 * off. Showing switches either the canvas or the whole object.
 */
#include "framework/Components/GUI/Screen.h"

#include "framework/Modules/App.h"
#include "framework/Modules/Screens.h"
#include "platform/UI/Canvas.h"

namespace Olvane::Engine
{

void Screen::SetActive(bool value)
{
    if (value == IsActive())
        return;
    ChangeState(value);
    Screens::Required().OnScreenSetActive(Type::Of(*this), value);
}

void Screen::OnEnabled()
{
    _canvas = Owner().Find<Canvas>();
    if (Screens* screens = Screens::Instance())
    {
        screens->ScreenActivated.Subscribe(this, &Screen::OnAnyScreenActivated);
        screens->ScreensWillBeDeactivated.Subscribe(this, &Screen::OnScreensWillBeDeactivated);
    }
    Panel::OnEnabled();
}

void Screen::OnDisabled()
{
    if (Screens* screens = Screens::Instance())
    {
        screens->ScreenActivated.Unsubscribe(this, &Screen::OnAnyScreenActivated);
        screens->ScreensWillBeDeactivated.Unsubscribe(this, &Screen::OnScreensWillBeDeactivated);
    }
    Panel::OnDisabled();
}

void Screen::OnActivated()
{
    SetShown(true);
}

void Screen::OnDeactivated()
{
    SetShown(false);
}

void Screen::SetShown(bool shown)
{
    if (!App::Required().Meta->ScreensAutoActivateSceneObjects)
        return;
    // The canvas is looked up on enabling, so a screen that has not been enabled yet, or has no
    // canvas, switches its whole object instead.
    if (_canvas && Screens::Required().ActivateDeactivateCanvases())
        _canvas->SetSwitchedOn(shown);
    else
        Owner().SetActive(shown);
}

} // namespace Olvane::Engine
