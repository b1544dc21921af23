/*
 * Restarts the logo's animation on each activation, and plays the title sound from the start
 * event. The animation's end and a click share one exit to the menu.
 */
#include "Scripts/GUI/Screens/TitleScreen.h"

#include "Scripts/Base/Sounds.h"
#include "framework/Modules/App.h"
#include "framework/Modules/Screens.h"
#include "platform/Animation/ClipPlayer.h"

namespace Ravelmor
{

namespace
{
constexpr const char* TitleSound = "title";
}

void TitleScreen::OnActivated()
{
    Screen::OnActivated();
    TitleLogoAnimation->Restart();
}

void TitleScreen::OnAnimationStartEvent()
{
    Sounds::PlayEffect(TitleSound);
}

void TitleScreen::OnAnimationEndEvent()
{
    Screens::Instance()->SetScreenActive<TitleScreen>(false);
    App::Instance()->GoToMenu();
}

void TitleScreen::OnScreenClick()
{
    // The end handler stops neither the animation nor the sound, so a skip does both first.
    TitleLogoAnimation->Stop();
    Sounds::Stop(TitleSound);
    OnAnimationEndEvent();
}

} // namespace Ravelmor
