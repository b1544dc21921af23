#pragma once

#include "Scripts/Base/LazyGame.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{
class Button;
class ClipPlayer;
class TextField;
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The name entry that puts a run's score on the leaderboard. It takes one save each time its dialog opens.
class SaveScoreInput final : public SceneComponent
{
public:
    Ref<TextLabel> SaveScoreText;
    Ref<TextField> PlayerNameInputField;

    /// Has the clips "saveScoreOpen" and "saveScoreClose".
    Ref<ClipPlayer> SaveScoreAnimation;
    Ref<Button> SaveScoreButton;

    void OnActivated();
    void OnSaveScoreClicked();

private:
    Routine DisablePlayerNameInput();

    LazyGame _game;
};

} // namespace Ravelmor
