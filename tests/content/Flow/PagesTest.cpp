/*
 * Drives the main menu, settings, leaderboard and stage-complete pages by pressing named buttons,
 * then compares what the widgets show with the game state behind them. Each test boots for itself.
 * Where a page needs special data, the test first changes the store, the leaderboard or the stages
 * and only then opens the page, because the expectations are about what the page shows after that
 * change.
 */
#include "Scripts/GUI/Screens/LeaderboardScore.h"
#include "Scripts/GUI/Screens/MainScreen.h"
#include "Scripts/GUI/Screens/StageCompleteScreen.h"
#include "Scripts/GUI/WeaponUI.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Leaderboard.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "tests/content/Flow/FlowTest.h"

namespace Ravelmor
{

namespace
{

using PagesTest = FlowTest;

TEST_F(PagesTest, ATapCutsTheTitleAndItsSoundShortAndOnePieceOfMusicFollowsAnother)
{
    BootToMenu();
    EXPECT_TRUE(IsUp<MainScreen>());
    EXPECT_EQ(Playing("title"), 0);

    int piecesEnded = 0;
    // Only Music adds to the count. Otherwise the end of a sound effect would pass for the end of
    // a piece of music.
    Audio::Instance()->ClipStopped.Subscribe(
        &CurrentGame(), [&](Audio::AudioType type) { piecesEnded += type == Audio::AudioType::Music ? 1 : 0; });
    RunUntil([&] { return piecesEnded > 0; }, 300);
    EXPECT_EQ(Playing("Music/menu"), 1);
}

TEST_F(PagesTest, ANewGameAsksBeforeItReplacesASavedOne)
{
    BootToMenu();
    // Leaves a saved game at stage 3 behind, which Cancel has to keep and a confirmed new game has
    // to remove.
    ContinueAt(3, 500);
    AbandonGame();

    Press("New Game");
    EXPECT_TRUE(ShowsText("Overwrite saved game and start a new one?"));
    Press("Cancel");
    EXPECT_TRUE(ShowsText("Continue Stage 3"));

    StartNewGame();
    EXPECT_EQ(StageId(), 1);
    EXPECT_EQ(GameScore(), 0);
    AbandonGame();
    EXPECT_FALSE(CanTap("Continue"));
}

TEST_F(PagesTest, TheMenuNamesTheDifficultyThatIsPlayedWhateverIsStored)
{
    // Stored value, word on the page and index in the settings collection. Clamping to 0..2 would
    // satisfy 7 and -7 but turn -1 into index 0, whereas index 1 is expected.
    const std::tuple<int, const char*, std::size_t> cases[] = {{7, "Hard", 2}, {-7, "Easy", 0}, {-1, "Medium", 1}};
    Boot();
    for (const auto& [stored, word, index] : cases)
    {
        GamePrefs::Write(PrefsKeys::DifficultySelected, stored);
        BootToMenu();
        const GameSettings& settings = *CurrentGame().GameSettings;
        EXPECT_THAT(The<MainScreen>().DifficultyText->Text(), testing::EndsWith(word));
        EXPECT_EQ(settings.DifficultySettings, settings.DifficultySettingsCollection().at(index));
    }
}

TEST_F(PagesTest, TwoTapsInOneFrameSwitchTheEffectsOnce)
{
    BootToMenu();
    Press("Settings");
    RunFor(1);
    // This tap and the next belong to one frame. If both counted, the volume would go from 1 to 0
    // and back to 1.
    ASSERT_TRUE(TryTap("Sound effects"));
    Press("Sound effects");
    EXPECT_EQ(Audio::Instance()->EffectsVolume(), 0);
    Press("Sound effects");
    EXPECT_EQ(Audio::Instance()->EffectsVolume(), 1);
}

TEST_F(PagesTest, TheLeaderboardHasTenRowsAndMarksTheLatestEntry)
{
    BootToMenu();
    // Shows the page once before the entries change, so that the second visit proves that the rows
    // are filled anew.
    Press("Leaderboard");
    Press("Back");
    Leaderboard& board = *CurrentGame().Leaderboard;
    board.Clear();
    board.AddEntry({"first", 30});
    board.AddEntry({"latest", 20});
    Press("Leaderboard");

    const std::vector<LeaderboardScore*> rows = FindAllInScenes<LeaderboardScore>();
    ASSERT_EQ(rows.size(), 10U);
    // Comparing two truth values checks both directions: the latest entry has the player's colour,
    // and no other row has it, not even the better score of 30.
    for (const LeaderboardScore* row : rows)
        EXPECT_EQ(row->NameText->Color() == row->PlayerScoreColor, row->NameText->Text() == "latest");
    EXPECT_EQ(rows[2]->IdText->Text(), "3.");
    EXPECT_EQ(rows[2]->NameText->Text() + rows[2]->ScoreText->Text(), "");
}

TEST_F(PagesTest, TheStageCompletePageShowsOnlyTheRewardAndTheSaveThatThereAre)
{
    BootToMenu();
    Stages().GetStage(0)->AutoSave = true;
    Stages().GetStage(0)->RewardWeaponType = WeaponTypeEnum::DeathWave;
    Stages().GetStage(1)->AutoSave = false;
    Stages().GetStage(1)->RewardWeaponType = WeaponTypeEnum::Default;
    const auto& page = The<StageCompleteScreen>();

    StartNewGame();
    EXPECT_THAT(FindAllInScenes<WeaponUI>(), testing::IsEmpty());
    FinishStage();
    EXPECT_EQ(page.RewardWeaponCanvasGroup->Alpha(), 1);
    EXPECT_EQ(page.RewardWeaponIconImage->Sprite(), Roster().GetWeaponIcon(WeaponTypeEnum::DeathWave));
    EXPECT_TRUE(page.GameSavedInfo->IsActive());

    Press("Next");
    const std::vector<WeaponUI*> buttons = FindAllInScenes<WeaponUI>();
    ASSERT_EQ(buttons.size(), 1U);
    EXPECT_EQ(buttons[0]->Weapon->WeaponType(), WeaponTypeEnum::DeathWave);
    EXPECT_TRUE(buttons[0]->Weapon->IsActivated());
    EXPECT_TRUE(buttons[0]->ButtonHighlightObject->IsActive());

    FinishStage();
    EXPECT_EQ(page.RewardWeaponCanvasGroup->Alpha(), 0);
    EXPECT_FALSE(page.GameSavedInfo->IsActive());
    Press("Main Menu");
    // The second stage does not save, so the menu still offers the save from the first one, which
    // names the stage after it: 1 + 1 = 2.
    EXPECT_TRUE(ShowsText("Continue Stage 2"));
}

} // namespace

} // namespace Ravelmor
