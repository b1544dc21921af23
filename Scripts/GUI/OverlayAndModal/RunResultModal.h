#pragma once

#include "Scripts/Base/LazyGame.h"
#include "framework/Components/GUI/Modal.h"

namespace Olvane::Platform
{
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

class SaveScoreInput;

/// What the two dialogs at the end of a run share: the final score, and the name entry when that score reaches the
/// leaderboard.
class RunResultModal : public Modal
{
public:
    Ref<TextLabel> ScoreValueText;

    /// On an object of its own, which is hidden when there is no score to save.
    Ref<Ravelmor::SaveScoreInput> SaveScoreInput;

protected:
    RunResultModal() = default;

    void OnActivated() override;
    void Close();
    void CloseToMenu();

    LazyGame _game;
};

} // namespace Ravelmor
