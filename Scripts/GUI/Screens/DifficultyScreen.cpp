/*
 * Stores the chosen difficulty, applies it to the game settings and goes back.
 */
#include "Scripts/GUI/Screens/DifficultyScreen.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Game/GameSettings.h"

namespace Ravelmor
{

void DifficultyScreen::OnSetDifficultyClick(int value)
{
    // Without a preferences storage the click does nothing, and the page stays open.
    if (PrefsStorage::Instance() == nullptr)
        return;
    GamePrefs::Write(PrefsKeys::DifficultySelected, value);
    _game->GameSettings->SelectDifficulty(value);
    OnBackClick();
}

} // namespace Ravelmor
