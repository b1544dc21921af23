#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

class RavelmorLevel;

/// The development build's overlay on the HUD: the running stage and wave, the kill count and two play-time clocks.
class DebugHUD final : public BehaviourAware
{
public:
    Ref<TextLabel> StageText;
    Ref<TextLabel> WaveText;
    Ref<TextLabel> AliensCountText;

    /// Written by `DevTools`.
    Ref<TextLabel> SelectedSpawnAreaText;
    Ref<TextLabel> StageTimeText;
    Ref<TextLabel> GameTimeText;

    /// Skips the running wave, at most once a frame.
    void OnNextStageClick();
    void OnGameWonClick();

protected:
    void OnAwaken() override;
    void OnFrame() override;

private:
    void OnLevelLoaded();
    void OnLevelDestroyed();
    void FollowLevel(bool follow);
    void OnStageStarted();
    void ShowProgress();

    LazyGame _game;
    Ref<RavelmorLevel> _level;

    // Scaled seconds, counted while the overlay shows and the stage still has aliens to kill.
    float _stageTime = 0;
    float _gameTime = 0;
    int _onNextStageClickFrameCount = 0;
};

} // namespace Ravelmor
