/*
 * Freezes a run while the dialog is up and undoes this on the way out. Opening it pauses the
 * level, the audio and the time scale; both buttons go through Dismiss, which restores the last
 * two, and only the play button also resumes the level.
 */
#include "Scripts/GUI/OverlayAndModal/PauseModal.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Base/Sounds.h"
#include "framework/Modules/Modals.h"
#include "platform/Core/Time.h"

namespace Ravelmor
{

void PauseModal::OnActivated()
{
    Modal::OnActivated();
    _game->RavelmorLevel()->OnLevelPaused();
    Audio::Instance()->SetPause(true);
    Time::SetScale(0);
}

void PauseModal::Dismiss()
{
    // The scale is global, so leaving it at 0 would freeze whatever comes next as well.
    Time::SetScale(1);
    Audio::Instance()->SetPause(false);
    Modals::Instance()->SetModalActive<PauseModal>(false);
}

void PauseModal::OnPlayButtonClick()
{
    Dismiss();
    _game->RavelmorLevel()->OnLevelResumed();
}

void PauseModal::OnAbandonGameClick()
{
    Dismiss();
    // Dismiss has just unpaused the audio, so effects cut short by the pause could otherwise carry
    // on into the menu.
    Sounds::StopAllEffects();
    App::Instance()->GoToMenu();
}

} // namespace Ravelmor
