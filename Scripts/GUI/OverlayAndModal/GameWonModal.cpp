/*
 * Shows the final result with a winning text and replaces whatever music is playing with the
 * "gameWon" clip.
 */
#include "Scripts/GUI/OverlayAndModal/GameWonModal.h"

#include "framework/Modules/Audio.h"
#include "framework/Texts.h"
#include "platform/UI/TextLabel.h"

namespace Ravelmor
{

void GameWonModal::OnActivated()
{
    RunResultModal::OnActivated();
    WonText->SetText(Texts::GameInfo::WonText);
    // Stopping comes first, or it would also end the new clip.
    Audio::Instance()->StopAllClips(Audio::AudioType::Music, true);
    Audio::Instance()->PlayClipFromLibrary(Audio::AudioType::Music, "gameWon");
}

} // namespace Ravelmor
