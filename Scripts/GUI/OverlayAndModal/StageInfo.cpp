/*
 * Shows the stage banner with its title, animation and sound.
 */
#include "Scripts/GUI/OverlayAndModal/StageInfo.h"

#include "Scripts/Base/Sounds.h"
#include "Scripts/Game/Stage.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/UI/TextLabel.h"

namespace Ravelmor
{

void StageInfo::SetActive(bool value, const Stage& stage)
{
    SetActive(value);
    StageInfoText->SetText(stage.Title());
    // Restarting plays the banner from the beginning, even if an earlier stage's animation is
    // still running.
    StageInfoAnimation->Restart();
    Sounds::PlayEffect("stageStart");
}

} // namespace Ravelmor
