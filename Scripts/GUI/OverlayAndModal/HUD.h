#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/GUI/Overlay.h"

namespace Ravelmor
{

class GameInfo;
class Stage;
class Wave;
class WeaponsHUD;

/// What the player sees over the play field during a run.
class HUD final : public Overlay
{
public:
    Ref<Ravelmor::GameInfo> GameInfo;
    Ref<Ravelmor::WeaponsHUD> WeaponsHUD;

    /// Active in development builds only.
    Ref<SceneObject> DebugHUD;

    void OnGameStarted(int score, int hiScore);
    void OnStageStarted(const Stage& stage);
    void OnStageFinished(const Stage& /*stage*/) {}
    void OnWaveStarted(const Wave& wave);
    void OnWaveFinished(const Wave& /*wave*/) {}

    void OnPauseButtonClick();

protected:
    void OnAwaken() override;
};

} // namespace Ravelmor
