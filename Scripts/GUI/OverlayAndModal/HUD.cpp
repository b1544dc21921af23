/*
 * Passes the events of a run on to the score panel and the stage banner. A new game resets the
 * scores, a new stage resets the progress and raises the banner, and a new wave decides whether
 * the panel shows.
 */
#include "Scripts/GUI/OverlayAndModal/HUD.h"

#include "Scripts/GUI/GameInfo.h"
#include "Scripts/GUI/OverlayAndModal/StageInfo.h"
#include "Scripts/GUI/RunDialogs.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/Wave.h"
#include "framework/Modules/App.h"
#include "framework/Modules/Overlays.h"
#include "platform/UI/TextLabel.h"

namespace Ravelmor
{

void HUD::OnAwaken()
{
    Overlay::OnAwaken();
    // The reference may be left unset.
    if (DebugHUD)
        DebugHUD->SetActive(!App::Instance()->Meta->IsProduction);
}

void HUD::OnGameStarted(int score, int hiScore)
{
    GameInfo->OnUpdateScore(score, /*forceUpdate=*/true, /*animate=*/false);
    GameInfo->ResetHiScoreAnimation(hiScore);
}

void HUD::OnStageStarted(const Stage& stage)
{
    GameInfo->StageText->SetText(stage.Title());
    GameInfo->ResetStageProgress();
    Overlays::Instance()->GetOverlay<StageInfo>()->SetActive(true, stage);
}

void HUD::OnWaveStarted(const Wave& wave)
{
    // A boss wave passes false, which hides the panel until a wave without a boss starts.
    GameInfo->Show(!wave.IsBossWave());
}

void HUD::OnPauseButtonClick()
{
    // The request is ignored outside a run or while another run dialog is up.
    RunDialogs::ShowPause();
}

} // namespace Ravelmor
