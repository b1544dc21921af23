#pragma once

#include "Scripts/Base/LazyGame.h"
#include "framework/Components/GUI/Screen.h"

namespace Olvane::Platform
{
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// Asks before a new game replaces the saved one.
class OverwriteSavedGameScreen : public Screen
{
public:
    Ref<TextLabel> StartNewGameTitleText;
    Ref<TextLabel> OverwriteSavedGameQuestionText;
    Ref<TextLabel> StartNewGameButtonText;

    void OnConfirmClicked();
    virtual void OnRejectClicked();

protected:
    void OnStarted() override;

private:
    LazyGame _game;
};

} // namespace Ravelmor
