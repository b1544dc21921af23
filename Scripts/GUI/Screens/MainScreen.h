/*
 * Declares the menu's controls, its click handlers and the private refreshes that fill its labels.
 */
#pragma once

#include "Scripts/Base/LazyGame.h"
#include "framework/Components/GUI/Screen.h"

namespace Olvane::Platform
{
class Button;
class GridLayout;
class TextLabel;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Stage;

/// The main menu.
class MainScreen final : public Screen
{
public:
    /// Hidden in production builds.
    Ref<Button> ConsoleButton;
    // Can be clicked only while there is a saved stage.
    Ref<Button> ResumeGameButton;
    Ref<TextLabel> DifficultyText;
    // Ends with the saved stage's id, if there is one.
    Ref<TextLabel> ContinueStageText;
    Ref<TextLabel> VersionText;
    Ref<GridLayout> ButtonsGridLayoutGroup;

    void OnNewGameClicked();
    void OnResumeGameClicked();
    void OnDifficultyClicked();
    void OnLeaderboardsClicked();
    void OnAboutClicked();
    void OnSettingsClick();
    void OnConsoleClick_Debug(); // NOLINT(readability-identifier-naming)

protected:
    void OnAwaken() override;
    void OnStarted() override;
    void OnActivated() override;

private:
    // Refreshes all three labels at the end of the frame in which the menu is activated.
    Routine RefreshTextsAsync();
    void ShowDifficulty();
    // Takes null when no stage is saved.
    void ShowSavedStage(const Stage* stage);

    LazyGame _game;
};

} // namespace Ravelmor
