/*
 * Plays one long session from the title to a lost game, a leaderboard entry and a second boot,
 * with each helper covering one leg of it. The helpers depend on their order, because each starts
 * on the page or in the stage where the one before it stopped. PlayUntilTheGameIsSaved records the
 * saved score and stage in two fields, and the later legs compare the game with them. The checks
 * for settings, difficulty and the saved game are separate methods because they run both before
 * and after the second boot.
 */
#include "Scripts/GUI/OverlayAndModal/GameOverModal.h"
#include "Scripts/GUI/OverlayAndModal/HUD.h"
#include "Scripts/GUI/OverlayAndModal/TutorialHand.h"
#include "Scripts/GUI/ScoreDigit.h"
#include "Scripts/GUI/Screens/LeaderboardScore.h"
#include "Scripts/GUI/Screens/MainScreen.h"
#include "Scripts/GUI/Screens/SettingsScreen.h"
#include "Scripts/GUI/Screens/StageCompleteScreen.h"
#include "Scripts/GUI/Screens/TitleScreen.h"
#include "Scripts/Game/GameSettings.h"
#include "framework/Components/GUI/Checkbox.h"
#include "platform/UI/Controls/Slider.h"
#include "platform/UI/LayoutRect.h"
#include "tests/content/Flow/FlowTest.h"

#include <fmt/format.h>

namespace Ravelmor
{

namespace
{

/// A new player's first evening with the game as it is shipped. Nothing here acts but through touches and typing.
class RoadTest : public FlowTest
{
protected:
    // In UTF-8 these characters take one, two, three and four bytes, so typing, storing and
    // showing the name is tried with each length.
    static constexpr const char* PlayerName = "Zoë 星🚀";

    void WatchTheTitle()
    {
        EXPECT_TRUE(IsUp<TitleScreen>());
        EXPECT_EQ(Playing("title"), 1);
        RunUntil([] { return CanTap("New Game"); });
        Step(2);
        EXPECT_FALSE(IsUp<TitleScreen>());
        EXPECT_EQ(Playing("Music/menu"), 1);
        EXPECT_EQ(The<MainScreen>().ContinueStageText->Text(), "Continue Stage");
        EXPECT_FALSE(CanTap("Continue"));
        EXPECT_EQ(FindWidget("Console"), nullptr);
    }

    void LookAroundTheMenu()
    {
        Press("About");
        EXPECT_FALSE(IsUp<MainScreen>());
        Press("Back");

        Press("Leaderboard");
        EXPECT_EQ(LeaderboardRows().front(), "1. Jupiter78 5350");
        EXPECT_EQ(LeaderboardRows().back(), "10. V3NU5 115");
        Press("Back");

        Press("Settings");
        EXPECT_EQ(The<Slider>().Value(), 0.5F);
        Press("Sound effects");
        const Vector2 knob = The<Slider>().Knob->Owner().Position();
        // The swipe keeps the knob's height and ends at the right edge of the screen, which has to
        // leave the slider at its maximum of 1.
        InputDriver::Swipe(knob, {Application::Current().ScreenSize().x, knob.y});
        Step(2);
        ExpectChosenSettings();
        Press("Back");

        EXPECT_TRUE(ShowsText("Difficulty: Medium"));
        Press("Difficulty");
        Press("Hard");
        ExpectChosenDifficulty();
    }

    static void ExpectChosenSettings()
    {
        EXPECT_FALSE(The<SettingsScreen>().SoundsCheckbox->IsOn);
        EXPECT_EQ(The<Slider>().Value(), 1);
        EXPECT_EQ(Audio::Instance()->EffectsVolume(), 0);
        // The slider stands at 1 here while the music volume is 0.5, so the two numbers are not
        // interchangeable.
        EXPECT_EQ(Audio::Instance()->MusicVolume(), 0.5F);
    }

    static void ExpectChosenDifficulty()
    {
        const GameSettings& settings = *CurrentGame().GameSettings;
        EXPECT_TRUE(ShowsText("Difficulty: Hard"));
        EXPECT_EQ(settings.DifficultySettings, settings.DifficultySettingsCollection().at(2));
    }

    // One swipe from the first alien to the third has to clear the whole wave. The score must then
    // be 10 for each alien plus a bonus of at least 72: with three aliens, 30 + 72 makes at least
    // 102. The count is taken before the swipe, since the bonus is worked out from it afterwards.
    void FollowTheTutorialHand()
    {
        RunUntil([] { return CurrentLevel().Stage()->CurrentWave()->IsSpawned(); });
        RunFor(1);
        EXPECT_TRUE(IsUp<TutorialHand>());
        const auto& ducks = CurrentLevel().Aliens();
        const int count = static_cast<int>(ducks.size());
        ASSERT_GE(count, 3);

        SwipeThrough(ducks[0]->Owner().Position(), ducks[2]->Owner().Position());
        RunUntil([] { return !IsUp<TutorialHand>(); }, 2);
        const int bonus = GameScore() - 10 * count;
        EXPECT_GE(bonus, 72);
        EXPECT_TRUE(ShowsText(fmt::format("Aliens x{}\n+{}", count, bonus)));
        EXPECT_EQ(ScoreOnPanel(), GameScore());
    }

    // Checks that a paused stage stands still and ignores swipes. The position is copied before
    // the swipe, so that it can be compared with the alien's place during the pause and again
    // after it.
    void TakeABreak()
    {
        RunFor(2);
        Press("Pause");
        const Alien& alien = *CurrentLevel().Aliens().at(0);
        const Vector3 position = alien.Owner().Position();

        // From edge to edge, since the alien may be behind one of the dialog's buttons.
        InputDriver::Swipe({1, position.y}, {Application::Current().ScreenSize().x - 1, position.y});
        RunFor(2);
        EXPECT_TRUE(alien.IsLiving());
        EXPECT_EQ(alien.Owner().Position(), position);

        Press("Resume");
        // No time is run explicitly here, so this relies on Press letting the game move on by at
        // least a frame.
        EXPECT_NE(alien.Owner().Position(), position);
    }

    /// Returns the score as it was before the last kill.
    int WinTheStage()
    {
        int scoreBeforeLastKill = 0;
        // This condition acts as well as asks: each call swipes at the front alien until the
        // stage-complete page is up. The score is noted before each swipe and only while aliens
        // are left, so the last value noted does not include the last kill.
        const auto shoot = [&] {
            if (const auto& aliens = CurrentLevel().Aliens(); !aliens.empty())
            {
                scoreBeforeLastKill = GameScore();
                SwipeThrough(aliens.front()->Owner().Position(), aliens.front()->Owner().Position());
            }
            return IsUp<StageCompleteScreen>();
        };
        RunUntil(shoot, 600, "the end of the stage");
        EXPECT_TRUE(ShowsText(fmt::format("Well Done!\nStage {} Completed", StageId())));
        EXPECT_EQ(The<StageCompleteScreen>().GameSavedInfo->IsActive(), CurrentLevel().Stage()->AutoSave);
        EXPECT_FALSE(IsUp<HUD>());
        return scoreBeforeLastKill;
    }

    // Wins stage after stage until one has been saved. Score and stage are read before Next is
    // pressed, because they describe the stage just won: after winning stage 3, the save has to
    // name stage 4. Each round overwrites both fields, so they end up describing the round that
    // saved.
    void PlayUntilTheGameIsSaved()
    {
        while (!Stages().IsStageSaved())
        {
            const int scoreBeforeLastKill = WinTheStage();
            EXPECT_GT(GameScore(), scoreBeforeLastKill);
            savedScore = GameScore();
            savedStage = StageId() + 1;
            Press("Next");
        }
        EXPECT_EQ(GamePrefs::Read<int>(PrefsKeys::SavedScore), savedScore) << "the last kill must be in the save";
    }

    void ScoreOnceAndLose()
    {
        // The score has to rise above the saved one before the game is lost. Otherwise a retry
        // that wrongly kept the lost game's score would go unnoticed.
        const auto shootUntilScored = [this] {
            for (const Ref<Alien>& alien : CurrentLevel().Aliens())
                SwipeThrough(alien->Owner().Position(), alien->Owner().Position());
            return GameScore() > savedScore;
        };
        RunUntil(shootUntilScored);
        // The stage may still be completed before the planet falls, so Next is tapped whenever it
        // can be. A successful tap makes the condition false, and the wait goes on in the
        // following stage.
        RunUntil([] { return !TryTap("Next") && IsUp<GameOverModal>(); }, 900, "the game-over dialog");
        EXPECT_EQ(The<GameOverModal>().ScoreValueText->Text(), std::to_string(GameScore()));
    }

    // Holds after Try Again and after Continue alike: the game resumes from the save, not from the
    // higher score reached before losing.
    void ExpectSavedGameUnderWay()
    {
        EXPECT_EQ(StageId(), savedStage);
        EXPECT_EQ(GameScore(), savedScore);
        EXPECT_EQ(ScoreOnPanel(), savedScore);
        EXPECT_EQ(Homeworld().Health(), Homeworld().MaxHealth());
        EXPECT_TRUE(IsArmed());
        EXPECT_FALSE(IsUp<TutorialHand>());
    }

    // Joins the digits in the order in which the search returns them. The conversion drops leading
    // zeros, so 0102 would be read as 102, and it throws if no digit is found.
    static int ScoreOnPanel()
    {
        std::string digits;
        for (const ScoreDigit* digit : FindAllInScenes<ScoreDigit>())
            digits += digit->NewDigitText->Text();
        return std::stoi(digits);
    }

    static std::vector<std::string> LeaderboardRows()
    {
        std::vector<std::string> rows;
        for (const LeaderboardScore* row : FindAllInScenes<LeaderboardScore>())
            rows.push_back(fmt::format("{} {} {}", row->IdText->Text(), row->NameText->Text(), row->ScoreText->Text()));
        return rows;
    }

    int savedScore = 0;
    int savedStage = 0;
};

TEST_F(RoadTest, LeadsFromTheTitleToTheLeaderboardAndOnAfterARestart)
{
    Boot();
    WatchTheTitle();
    LookAroundTheMenu();

    StartNewGame();
    FollowTheTutorialHand();
    TakeABreak();
    PlayUntilTheGameIsSaved();

    ScoreOnceAndLose();
    // Built while the lost game's score can still be read. It starts with the dot after the row
    // number, which leaves the rank open but ties down the whole name and score.
    const std::string entry = fmt::format(". {} {}", PlayerName, GameScore());
    SaveScoreAs(PlayerName);
    EXPECT_TRUE(ShowsText("Score Saved."));
    Press("Try Again");
    ExpectSavedGameUnderWay();

    AbandonGame();
    Press("Leaderboard");
    const std::vector<std::string> board = LeaderboardRows();
    EXPECT_THAT(board, testing::Contains(testing::EndsWith(entry)));

    // The second boot must bring back the difficulty, the settings, the complete leaderboard and
    // the saved game, which are checked in turn below.
    BootToMenu();
    ExpectChosenDifficulty();
    Press("Settings");
    ExpectChosenSettings();
    Press("Back");
    Press("Leaderboard");
    EXPECT_EQ(LeaderboardRows(), board);
    Press("Back");

    EXPECT_TRUE(ShowsText(fmt::format("Continue Stage {}", savedStage)));
    Press("Continue");
    ExpectSavedGameUnderWay();
}

} // namespace

} // namespace Ravelmor
