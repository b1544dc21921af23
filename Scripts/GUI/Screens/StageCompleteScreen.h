#pragma once

#include "Scripts/Base/LazyGame.h"
#include "framework/Components/GUI/Screen.h"

namespace Olvane::Platform
{
class CanvasGroup;
class ClipPlayer;
class Image;
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Stage;

/// The page between two stages, with the reward weapon and the notice that the game was saved.
class StageCompleteScreen final : public Screen
{
public:
    Ref<TextLabel> StageCompleteText;
    Ref<TextLabel> NextStageText;
    Ref<TextLabel> NewWeaponAvailableText;
    Ref<CanvasGroup> RewardWeaponCanvasGroup;
    Ref<Image> RewardWeaponIconImage;
    Ref<SceneObject> GameSavedInfo;
    Ref<ClipPlayer> GameSavedInfoAnimation;

    /// Shows the stage's reward, if it has one.
    void OnStageFinished(const Stage& stage);
    void OnGameSaved();

    void OnScreenAppearEvent();
    void OnNextStageClick();
    void OnMainMenuClick();

protected:
    void OnStarted() override;
    void OnActivated() override;

private:
    LazyGame _game;
};

} // namespace Ravelmor
