#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"
#include "platform/Scene/Template.h"

#include <span>

namespace Olvane::Platform
{
class Animator;
class CanvasGroup;
class GridLayout;
class Image;
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Alien;
class BonusInfo;

/// The HUD's score panel, with the stage's title and progress. It also makes the bonus pop-ups.
class GameInfo final : public BehaviourAware
{
public:
    Ref<TextLabel> StageText;

    /// Has the states "hiScoreStart" and "hiScore".
    Ref<Animator> HiScoreAnimator;

    /// Its first six children are `ScoreDigit`s, the ones last.
    Ref<GridLayout> ScoreLayoutGroup;
    Ref<Image> StageProgressImage;
    Ref<Template> BonusInfoTemplate;

    void Show(bool visible);

    /// Shows the six lowest digits. Unless forced, the places beyond the score's own digits are left alone.
    void OnUpdateScore(int score, bool forceUpdate, bool animate);
    void ResetScore();

    /// Arms the cue that plays once, when the score passes `hiScore`.
    void ResetHiScoreAnimation(int hiScore);

    void ResetStageProgress() { UpdateStageProgress(0); }
    void UpdateStageProgress(float value);

    void OnShowBonus(std::span<const Ref<Alien>> aliens, int bonus);
    void OnShowBossBonus(int bonus);

protected:
    void OnAwaken() override;

private:
    void CueHiScoreIfBeaten(int score);
    BonusInfo& CreatePopUp(Vector3 position) const;

    LazyGame _game;
    Ref<CanvasGroup> _canvasGroup;
    int _hiScore = 0;
    bool _hiScoreShowed = false;
};

} // namespace Ravelmor
