/*
 * Decides which pause, result or stage page may interrupt a run. Each request is dropped unless
 * the app is in the InGame state. A pause yields to whatever is up, while the others first clear
 * the field through CloseAll. CloseAll itself makes no such check, so it also works once the run
 * has been left.
 */
#include "Scripts/GUI/RunDialogs.h"

#include "Scripts/GUI/OverlayAndModal/GameOverModal.h"
#include "Scripts/GUI/OverlayAndModal/GameWonModal.h"
#include "Scripts/GUI/OverlayAndModal/PauseModal.h"
#include "Scripts/GUI/Screens/StageCompleteScreen.h"
#include "framework/Modules/App.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Screens.h"

namespace Ravelmor::RunDialogs
{

namespace
{

/// The level plays on for a moment after the player has left for the menu.
bool IsInRun()
{
    return App::Instance()->CurrentState() == App::ApplicationStateEnum::InGame;
}

template <class T>
bool IsUp()
{
    return Modals::Instance()->IsModalActive<T>();
}

bool IsStageCompleteUp()
{
    return Screens::Instance()->IsScreenActive<StageCompleteScreen>();
}

template <class T>
void ShowResult()
{
    // Leaving early also skips CloseAll, so a late result changes nothing in the menu.
    if (!IsInRun())
        return;
    CloseAll();
    Modals::Instance()->SetModalActive<T>(true);
}

template <class T>
void CloseResult()
{
    if (IsUp<T>())
        Modals::Instance()->SetModalActive<T>(false);
}

} // namespace

void ShowPause()
{
    // This also covers PauseModal itself, so a second request doesn't pause the level again.
    const bool isAnyUp = IsUp<PauseModal>() || IsUp<GameOverModal>() || IsUp<GameWonModal>() || IsStageCompleteUp();
    if (IsInRun() && !isAnyUp)
        Modals::Instance()->SetModalActive<PauseModal>(true);
}

void ShowStageComplete(const Stage& stage)
{
    if (!IsInRun())
        return;
    CloseAll();
    auto* page = Screens::Instance()->GetScreen<StageCompleteScreen>();
    // The page is switched on before it receives the finished stage.
    page->SetActive(true);
    page->OnStageFinished(stage);
}

void ShowGameOver()
{
    ShowResult<GameOverModal>();
}

void ShowGameWon()
{
    ShowResult<GameWonModal>();
}

void CloseAll()
{
    // Dismiss is used because switching the dialog off directly would leave the time scale at 0
    // and the audio paused.
    if (IsUp<PauseModal>())
        Modals::Instance()->GetModal<PauseModal>()->Dismiss();
    if (IsStageCompleteUp())
        Screens::Instance()->SetScreenActive<StageCompleteScreen>(false);
    CloseResult<GameOverModal>();
    CloseResult<GameWonModal>();
}

} // namespace Ravelmor::RunDialogs
