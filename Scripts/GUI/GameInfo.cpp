/*
 * Drives the score panel and places the bonus pop-ups. A score is split into decimal digits, one
 * for each ScoreDigit child, and an animated update may also set off the high-score cue. That cue
 * plays once and stays quiet until ResetHiScoreAnimation arms it again. Both kinds of bonus go
 * through CreatePopUp, which makes the object that they then fill with text.
 */
#include "Scripts/GUI/GameInfo.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/GUI/BonusInfo.h"
#include "Scripts/GUI/Camera/GameCamera.h"
#include "Scripts/GUI/ScoreDigit.h"
#include "Scripts/Game/Alien/Alien.h"
#include "framework/Modules/GUI.h"
#include "platform/Animation/Animator.h"
#include "platform/Core/Application.h"
#include "platform/Graphics/Camera.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/GridLayout.h"
#include "platform/UI/Image.h"

#include <algorithm>

namespace Ravelmor
{

namespace
{
constexpr std::size_t ScorePlaces = 6;
}

void GameInfo::OnAwaken()
{
    BehaviourAware::OnAwaken();
    _canvasGroup = Owner().Find<CanvasGroup>();
}

void GameInfo::Show(bool visible)
{
    // Only the opacity changes, so the score can still be updated while the panel is hidden.
    _canvasGroup->SetAlpha(visible ? 1 : 0);
}

void GameInfo::OnUpdateScore(int score, bool forceUpdate, bool animate)
{
    // An update without animation also leaves the cue alone.
    if (animate)
        CueHiScoreIfBeaten(score);

    const auto places = ScoreLayoutGroup->Owner().Children();
    // A negative score counts as 0, as its remainders would be negative digits.
    int rest = std::max(score, 0);
    // Runs from the ones upwards. Score 120 puts 0, 2 and 1 in children 5, 4 and 3, then stops;
    // when forced, it goes on to write 0 in children 2, 1 and 0. An unforced 0 writes nothing,
    // which is why ResetScore exists apart.
    for (std::size_t place = 0; place < ScorePlaces && (forceUpdate || rest > 0); ++place, rest /= 10)
    {
        auto& digit = places[ScorePlaces - 1 - place]->Get<ScoreDigit>();
        // An unchanged digit isn't animated again unless forced.
        if (digit.DigitValue != rest % 10 || forceUpdate || !animate)
            digit.Show(rest % 10, animate);
    }
}

void GameInfo::ResetScore()
{
    for (const SceneObject* place : ScoreLayoutGroup->Owner().Children())
        place->Get<ScoreDigit>().Show(0, /*animate=*/false);
}

void GameInfo::ResetHiScoreAnimation(int hiScore)
{
    _hiScoreShowed = false;
    HiScoreAnimator->Play("hiScoreStart");
    _hiScore = hiScore;
}

void GameInfo::CueHiScoreIfBeaten(int score)
{
    // A high score below 1 means there is nothing to beat, and equalling it isn't enough: with
    // 500, the cue waits for 501.
    if (_hiScoreShowed || _hiScore < 1 || score <= _hiScore)
        return;
    Sounds::PlayEffect("hiScore");
    _hiScoreShowed = true;
    HiScoreAnimator->Play("hiScore");
}

void GameInfo::UpdateStageProgress(float value)
{
    StageProgressImage->SetFillAmount(value);
}

void GameInfo::OnShowBonus(std::span<const Ref<Alien>> aliens, int bonus)
{
    Vector3 sum(0);
    for (const Ref<Alien>& alien : aliens)
        sum += alien->Owner().Position();
    // Shown at the average position, so aliens at x 2 and 6 give x 4. The span must not be empty,
    // as the sum is divided by its size.
    CreatePopUp(sum / static_cast<float>(aliens.size())).ShowBonus(static_cast<int>(aliens.size()), bonus);
}

void GameInfo::OnShowBossBonus(int bonus)
{
    // The centre is in screen units and has to be converted, since the pop-up is placed in the
    // world.
    const Vector3 screenCenter(Application::Current().ScreenSize() / 2.0F, 0);
    CreatePopUp(_game->GameCamera()->Camera().ScreenToWorld(screenCenter)).ShowBossBonus(bonus);
}

BonusInfo& GameInfo::CreatePopUp(Vector3 position) const
{
    SceneObject& guiRoot = App::Instance()->GUI()->Owner();
    return BonusInfoTemplate->Instantiate({.parent = &guiRoot, .position = position, .rotation = 0}).Get<BonusInfo>();
}

} // namespace Ravelmor
