/*
 * Runs the main menu: it starts or resumes games, opens the sub-pages and keeps its labels up to
 * date. The labels are refreshed on every activation, and the saved stage also whenever StageSaved
 * fires. A new game goes by way of the overwrite question if a save exists; otherwise it starts at
 * once.
 */
#include "Scripts/GUI/Screens/MainScreen.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/GUI/Screens/AboutScreen.h"
#include "Scripts/GUI/Screens/DifficultyScreen.h"
#include "Scripts/GUI/Screens/LeaderboardsScreen.h"
#include "Scripts/GUI/Screens/OverwriteSavedGameScreen.h"
#include "Scripts/GUI/Screens/SettingsScreen.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/StagesCollection.h"
#include "framework/Components/Debug/DebugConsole.h"
#include "framework/Texts.h"
#include "platform/UI/Controls/Button.h"
#include "platform/UI/GridLayout.h"
#include "platform/UI/TextLabel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Ravelmor
{

void MainScreen::OnAwaken()
{
    Screen::OnAwaken();
    // The negative vertical spacing draws the rows of buttons closer together.
    ButtonsGridLayoutGroup->SetSpacing({0, -100});
}

void MainScreen::OnStarted()
{
    Screen::OnStarted();
    // The stored difficulty can only be relied on once the preferences are ready, so the label and
    // the music wait for that.
    GamePrefs::WhenReady(*this, [this] {
        ShowDifficulty();
        Sounds::PlayMenuMusic();
    });
    if (App::Instance()->Meta->IsProduction)
        ConsoleButton->Owner().SetActive(false);
    // Keeps the resume button and its label right when a stage is saved after the menu has
    // started.
    _game->StagesCollection->StageSaved.Subscribe(this, &MainScreen::ShowSavedStage);
}

void MainScreen::OnActivated()
{
    Screen::OnActivated();
    StartRoutine(RefreshTextsAsync());
}

void MainScreen::OnNewGameClicked()
{
    // The menu goes away on both paths; if the player rejects the overwrite question, that screen
    // brings it back.
    Screens::Instance()->SetScreenActive<MainScreen>(false);
    if (_game->StagesCollection->IsStageSaved())
    {
        Screens::Instance()->SetScreenActive<OverwriteSavedGameScreen>(true);
        // Nothing has been replaced yet; the new game starts only from the question's confirm
        // button.
        return;
    }
    _game->StartNewGame();
    _game->Run();
}

void MainScreen::OnResumeGameClicked()
{
    Screens::Instance()->SetScreenActive<MainScreen>(false);
    // The save has to be loaded before Run, which would otherwise start without it.
    _game->LoadSavedGame();
    _game->Run();
}

void MainScreen::OnDifficultyClicked()
{
    Screens::Instance()->SetScreenActive<DifficultyScreen>(true);
}

void MainScreen::OnLeaderboardsClicked()
{
    Screens::Instance()->SetScreenActive<LeaderboardsScreen>(true);
}

void MainScreen::OnAboutClicked()
{
    Screens::Instance()->SetScreenActive<AboutScreen>(true);
}

void MainScreen::OnSettingsClick()
{
    Screens::Instance()->SetScreenActive<SettingsScreen>(true);
}

void MainScreen::OnConsoleClick_Debug()
{
    App::Instance()->Console()->ToggleConsole();
}

Routine MainScreen::RefreshTextsAsync()
{
    // Waiting for the end of the frame lets the labels pick up changes made during the rest of it.
    co_await Wait::EndOfFrame();
    ShowDifficulty();
    ShowSavedStage(_game->StagesCollection->GetSavedStage());
    VersionText->SetText("v" + App::Instance()->Meta->Version().ToString());
}

void MainScreen::ShowDifficulty()
{
    const std::array words{Texts::Tags::Easy, Texts::Tags::Medium, Texts::Tags::Hard};
    // A missing value counts as 0, Easy. The clamp keeps the array index valid: a stored 7 becomes
    // 2, Hard.
    const int difficulty = std::clamp(GamePrefs::Read(PrefsKeys::DifficultySelected, 0), 0, 2);
    DifficultyText->SetText(fmt::format("{}: {}", Texts::Tags::Difficulty, words[difficulty]));
}

void MainScreen::ShowSavedStage(const Stage* stage)
{
    // Without a saved stage the button is disabled and the label has no number; a stage with id 4
    // adds "4" to it.
    ResumeGameButton->SetInteractable(stage != nullptr);
    const std::string label = fmt::format("{} {}", Texts::Tags::Continue, Texts::Tags::Stage);
    ContinueStageText->SetText(stage != nullptr ? fmt::format("{} {}", label, stage->Id()) : label);
}

} // namespace Ravelmor
