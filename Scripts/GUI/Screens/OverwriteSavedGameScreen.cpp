/*
 * Asks whether a new game may replace the save, and starts it or returns to the main menu.
 */
#include "Scripts/GUI/Screens/OverwriteSavedGameScreen.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/GUI/Screens/MainScreen.h"
#include "framework/Texts.h"
#include "platform/UI/TextLabel.h"

namespace Ravelmor
{

void OverwriteSavedGameScreen::OnStarted()
{
    Screen::OnStarted();
    StartNewGameTitleText->SetText(Texts::GameInfo::StartNewGame);
    OverwriteSavedGameQuestionText->SetText(Texts::GameInfo::OverwriteSavedGameQuestion);
    StartNewGameButtonText->SetText(Texts::GameInfo::NewGame);
}

void OverwriteSavedGameScreen::OnConfirmClicked()
{
    // Only this screen needs closing, since the main menu switched itself off before opening it.
    Screens::Instance()->SetScreenActive<OverwriteSavedGameScreen>(false);
    _game->StartNewGame();
    _game->Run();
}

void OverwriteSavedGameScreen::OnRejectClicked()
{
    Screens::Instance()->SetScreenActive<OverwriteSavedGameScreen>(false);
    // The menu must be switched on again here, or no screen would be left; its activation also
    // refreshes its labels.
    Screens::Instance()->SetScreenActive<MainScreen>(true);
}

} // namespace Ravelmor
