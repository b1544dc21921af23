/*
 * Ends a lost run with a sound and, on a retry, reloads the save and restarts the level in place.
 */
#include "Scripts/GUI/OverlayAndModal/GameOverModal.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/Game/WeaponsCollection.h"

namespace Ravelmor
{

void GameOverModal::OnActivated()
{
    RunResultModal::OnActivated();
    // Has to follow the base call, which stops all effects.
    Sounds::PlayEffect("gameOver");
}

void GameOverModal::OnTryAgainClick()
{
    Close();
    _game->LoadSavedGame();
    // The base class switched the weapons off when the dialog opened.
    _game->Weapons->ActivateWeapons();
    _game->RavelmorLevel()->RestartLevel();
}

} // namespace Ravelmor
