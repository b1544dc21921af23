/*
 * Lets the player enter a name and stores it with the run's score. OnActivated readies the
 * controls and plays the opening clip; a click on save adds the entry, locks the controls and
 * plays the closing clip. The controls stay locked until OnActivated runs again.
 */
#include "Scripts/GUI/OverlayAndModal/SaveScoreInput.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/Score.h"
#include "framework/Texts.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/UI/Controls/Button.h"
#include "platform/UI/Controls/TextField.h"
#include "platform/UI/TextLabel.h"

#include <fmt/format.h>

namespace Ravelmor
{

void SaveScoreInput::OnActivated()
{
    SaveScoreText->SetText(Texts::GameInfo::SaveScore);
    SaveScoreButton->SetSwitchedOn(true);
    PlayerNameInputField->SetInteractable(true);
    PlayerNameInputField->SetText("");
    SaveScoreAnimation->Restart("saveScoreOpen");
}

void SaveScoreInput::OnSaveScoreClicked()
{
    SaveScoreText->SetText(fmt::format("{} {}.", Texts::Tags::Score, Texts::Tags::Saved));
    // The field is locked only after the frame ends, so its text is read below while it is still
    // open for input.
    StartRoutine(DisablePlayerNameInput());
    // Switching the button off keeps a second click from adding the same score twice.
    SaveScoreButton->SetSwitchedOn(false);
    _game->Leaderboard->AddEntry({.Name = PlayerNameInputField->Text(), .Score = _game->Score->GameScore()});
    SaveScoreAnimation->Restart("saveScoreClose");
    Sounds::PlayEffect("button");
}

Routine SaveScoreInput::DisablePlayerNameInput()
{
    co_await Wait::EndOfFrame();
    PlayerNameInputField->SetInteractable(false);
}

} // namespace Ravelmor
