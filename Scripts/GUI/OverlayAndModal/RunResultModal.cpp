/*
 * Prepares the end-of-run dialogs: weapons off, score shown, name entry offered if the score is
 * good enough, effects silenced. Derived dialogs call OnActivated first and then add their own
 * sound or music. They leave through Close to stay in the level, or through CloseToMenu.
 */
#include "Scripts/GUI/OverlayAndModal/RunResultModal.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/GUI/OverlayAndModal/SaveScoreInput.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "framework/Modules/Modals.h"
#include "platform/UI/TextLabel.h"

namespace Ravelmor
{

void RunResultModal::OnActivated()
{
    Modal::OnActivated();
    _game->Weapons->DeactivateWeapons();

    const int score = _game->Score->GameScore();
    ScoreValueText->SetText(std::to_string(score));

    const bool isWorthSaving = _game->Leaderboard->IsInTopLeaderboard(score);
    SaveScoreInput->Owner().SetActive(isWorthSaving);
    // The name entry is reset by this direct call, and only when it is shown.
    if (isWorthSaving)
        SaveScoreInput->OnActivated();

    // Being last, this also silences effects started above; a derived dialog's own sound must come
    // after it.
    Sounds::StopAllEffects();
}

void RunResultModal::Close()
{
    Modals::Instance()->SetModalActive(Type::Of(*this), false);
}

void RunResultModal::CloseToMenu()
{
    Close();
    App::Instance()->GoToMenu();
}

} // namespace Ravelmor
