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
class Stage;
class Wave;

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
};

} // namespace Ravelmor
