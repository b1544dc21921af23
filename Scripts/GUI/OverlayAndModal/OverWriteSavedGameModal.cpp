/*
 * Once confirmed, closes the question and the main menu behind it, then starts and runs a new
 * game.
 */
#include "Scripts/GUI/OverlayAndModal/OverWriteSavedGameModal.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/GUI/Screens/MainScreen.h"

namespace Ravelmor
{

void OverWriteSavedGameModal::OnConfirmClicked()
{
    QuestionModal::OnConfirmClicked();
    Screens::Instance()->SetScreenActive<MainScreen>(false);
    _game->StartNewGame();
    _game->Run();
}

} // namespace Ravelmor
