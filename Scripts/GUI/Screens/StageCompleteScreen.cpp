/*
 * Takes over between two stages: activation silences the weapons, hides the HUD and fills in the
 * texts from the current stage. The click on the next stage undoes this, loading the stage before
 * the weapons come back. The reward comes separately through OnStageFinished, which gets the stage
 * passed in, while OnActivated reads it from the level.
 */
#include "Scripts/GUI/Screens/StageCompleteScreen.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/GUI/OverlayAndModal/HUD.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "framework/Modules/Overlays.h"
#include "framework/Texts.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/TextLabel.h"

#include <fmt/format.h>

namespace Ravelmor
{

void StageCompleteScreen::OnStarted()
{
    Screen::OnStarted();
    NextStageText->SetText(fmt::format("{} {} {}", Texts::Tags::Start, Texts::Tags::Next, Texts::Tags::Stage));
    NewWeaponAvailableText->SetText(Texts::GameInfo::NewWeaponAvailable);
}

void StageCompleteScreen::OnActivated()
{
    Screen::OnActivated();
    _game->Weapons->DeactivateWeapons();
    Overlays::Instance()->GetOverlay<HUD>()->SetActive(false);

    const Stage& stage = *_game->RavelmorLevel()->Stage();
    StageCompleteText->SetText(fmt::format("{}!\n{} {} {}", Texts::GameInfo::WellDone, Texts::Tags::Stage, stage.Id(),
                                           Texts::Tags::Completed));
    // The notice may still be showing from an earlier stage, so it is hidden first and comes back
    // only for a stage that saves by itself.
    GameSavedInfo->SetActive(false);
    if (stage.AutoSave)
        OnGameSaved();
}

void StageCompleteScreen::OnStageFinished(const Stage& stage)
{
    const bool hasReward = stage.RewardWeaponType != WeaponTypeEnum::Default;
    if (hasReward)
        RewardWeaponIconImage->SetSprite(_game->Weapons->GetWeaponIcon(stage.RewardWeaponType));
    // Without a reward the icon keeps its previous sprite, but alpha 0 hides the whole group.
    RewardWeaponCanvasGroup->SetAlpha(hasReward ? 1 : 0);
}

void StageCompleteScreen::OnGameSaved()
{
    GameSavedInfo->SetActive(true);
    GameSavedInfoAnimation->Restart();
}

void StageCompleteScreen::OnScreenAppearEvent()
{
    Sounds::PlayEffect("stageComplete");
}

void StageCompleteScreen::OnNextStageClick()
{
    Overlays::Instance()->GetOverlay<HUD>()->SetActive(true);
    Screens::Instance()->SetScreenActive<StageCompleteScreen>(false);
    // OnActivated switched the weapons off, so they are switched on again only after the next
    // stage has been loaded.
    _game->RavelmorLevel()->LoadNextStage();
    _game->Weapons->ActivateWeapons();
}

void StageCompleteScreen::OnMainMenuClick()
{
    Sounds::StopAllEffects();
    App::Instance()->GoToMenu();
}

} // namespace Ravelmor
