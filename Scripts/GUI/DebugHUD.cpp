/*
 * Shows the state of the current level and times its play. The game's load and destroy events
 * decide which level is followed, and that level's own events refresh the texts. Each frame
 * refreshes them again and advances both clocks while a wave is present and the stage is
 * unfinished.
 */
#include "Scripts/GUI/DebugHUD.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/Wave.h"
#include "platform/Core/Numbers.h"
#include "platform/Core/Time.h"
#include "platform/UI/TextLabel.h"

#include <fmt/format.h>

#include <utility>

namespace Ravelmor
{

namespace
{

// Hours are dropped: 3725 seconds are 62 minutes and 5 seconds, shown as 2:05.
std::string ClockText(std::string_view title, float time)
{
    const int seconds = SaturateToInt(time);
    return fmt::format("{}: {}:{:02}", title, seconds / 60 % 60, seconds % 60);
}

} // namespace

void DebugHUD::OnAwaken()
{
    BehaviourAware::OnAwaken();
    _game->LevelLoaded.Subscribe(this, &DebugHUD::OnLevelLoaded);
    _game->LevelDestroyed.Subscribe(this, &DebugHUD::OnLevelDestroyed);

    // A HUD that has never been shown wakes up only once its first level has loaded.
    OnLevelLoaded();
}

void DebugHUD::OnLevelLoaded()
{
    // Must come before _level changes, as FollowLevel acts on the level stored there. On the first
    // load there is none, and the call does nothing.
    FollowLevel(false);
    _level = _game->RavelmorLevel();
    FollowLevel(true);
    _gameTime = 0;
}

void DebugHUD::OnLevelDestroyed()
{
    FollowLevel(false);
    _level = nullptr;
}

void DebugHUD::FollowLevel(bool follow)
{
    if (!_level)
        return;
    _level->StageStarted.SetSubscribed(follow, this, &DebugHUD::OnStageStarted);
    _level->WaveStarted.SetSubscribed(follow, this, &DebugHUD::ShowProgress);
    _level->AliensDied.SetSubscribed(follow, this, &DebugHUD::ShowProgress);
}

void DebugHUD::OnStageStarted()
{
    ShowProgress();
    // Only the stage clock restarts here; the game clock runs on until another level loads.
    _stageTime = 0;
}

void DebugHUD::OnFrame()
{
    const Stage* stage = _level ? _level->Stage() : nullptr;
    if (stage == nullptr || stage->CurrentWave() == nullptr)
        return;

    ShowProgress();
    // At full progress the texts stay current but both clocks stop.
    if (stage->Progress() >= 1)
        return;
    _stageTime += Time::FrameTime();
    _gameTime += Time::FrameTime();
    StageTimeText->SetText(ClockText("Stage", _stageTime));
    GameTimeText->SetText(ClockText("Game", _gameTime));
}

void DebugHUD::ShowProgress()
{
    // Needs a level: the callers are that level's events and OnFrame, which has checked for one.
    const Stage* stage = _level->Stage();
    if (stage == nullptr)
        return;
    StageText->SetText(stage->ToString());
    AliensCountText->SetText(fmt::format("{}/{}", stage->TotalDeadAliens(), stage->TotalAliensCount()));
    if (const Wave* wave = stage->CurrentWave())
        WaveText->SetText(wave->ToString());
}

void DebugHUD::OnNextStageClick()
{
    // The exchange stores this frame's number and returns the last click's. After a click in frame
    // 90, one in frame 120 compares 90 with 120 and goes on; a second in frame 120 finds them
    // equal and does nothing.
    if (std::exchange(_onNextStageClickFrameCount, Time::FrameCount()) != Time::FrameCount() && _level)
        _level->LoadNextWave();
}

void DebugHUD::OnGameWonClick()
{
    if (_level)
        _level->OnGameFinished();
}

} // namespace Ravelmor
