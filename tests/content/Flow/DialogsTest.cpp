/*
 * Plays through the dialogs that interrupt a run: pause, stage complete, game over, game won and
 * the entry of a name for the leaderboard. Each test boots to the menu, enters a new or a saved
 * game, and brings the interruption about by a tap or by ending the stage or the planet directly.
 * It then checks which dialogs are up, and where it matters also the time scale, the weapons, the
 * score, the leaderboard or the music.
 */
#include "Scripts/GUI/OverlayAndModal/GameOverModal.h"
#include "Scripts/GUI/OverlayAndModal/GameWonModal.h"
#include "Scripts/GUI/OverlayAndModal/PauseModal.h"
#include "Scripts/GUI/OverlayAndModal/SaveScoreInput.h"
#include "Scripts/GUI/OverlayAndModal/TutorialHand.h"
#include "Scripts/GUI/Screens/StageCompleteScreen.h"
#include "Scripts/Game/Leaderboard.h"
#include "platform/Core/Time.h"
#include "platform/UI/Controls/TextField.h"
#include "platform/UI/LayoutRect.h"
#include "tests/content/Flow/FlowTest.h"

namespace Ravelmor
{

namespace
{

class DialogsTest : public FlowTest
{
protected:
    static int LastStageId() { return Stages().Stages.back()->Id(); }
    static Leaderboard& Board() { return *CurrentGame().Leaderboard; }

    /// Where a part of a dialog lies on the screen.
    static Rect Bounds(const SceneObject& part)
    {
        // The local rect is relative to the part's position: an x of -50 on a part at 360 lies at
        // 310 on the screen.
        const Rect local = LayoutRect::RectOf(part);
        return {part.Position().x + local.x, part.Position().y + local.y, local.width, local.height};
    }

    /// The room between the score and the first button that the part in between leaves free.
    static float RoomLeftAround(const SceneObject& between)
    {
        // Measures from the lower edge of the score to the upper edge of the button, less the
        // height of the part. With the score's edge at 700, the button's at 400 and a part 120
        // high, 180 is left.
        const Rect score = Bounds(The<GameOverModal>().ScoreValueText->Owner());
        const Rect button = Bounds(*Ref(FindWidget("Try Again")));
        return score.y - button.Top() - Bounds(between).height;
    }
};

TEST_F(DialogsTest, GoingToTheBackgroundPausesUntilThePlayerResumes)
{
    BootToMenu();
    StartNewGame();
    LeaveAndComeBack();
    // The second absence finds the pause already open and must not stack another, since a single
    // Resume has to be enough.
    LeaveAndComeBack();
    EXPECT_TRUE(IsUp<PauseModal>());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsArmed());
    EXPECT_FALSE(IsUp<TutorialHand>());

    Press("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsArmed());
    EXPECT_TRUE(IsUp<TutorialHand>());
    EXPECT_EQ(Playing("Music/"), 1);
}

TEST_F(DialogsTest, NoPauseOpensOverAnotherInterruptionOrOverTheMenu)
{
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"stage complete", [] { FinishStage(); }},
        {"game over", [this] { LoseGame(); }},
        {"game won", [] { CurrentLevel().OnGameFinished(); }},
    };
    BootToMenu();
    for (const auto& [name, interrupt] : interruptions)
    {
        SCOPED_TRACE(name);
        StartNewGame();
        interrupt();
        LeaveAndComeBack();
        EXPECT_FALSE(IsUp<PauseModal>());
        EXPECT_FALSE(IsArmed());

        // The tap is tried again until it succeeds, because the dialogs do not all offer the
        // button at the same moment.
        RunUntil([] { return TryTap("Main Menu"); });
        Step();
        LeaveAndComeBack();
        EXPECT_FALSE(IsUp<PauseModal>());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(DialogsTest, AStageThatEndsUnderThePauseTakesItsPlace)
{
    BootToMenu();
    StartNewGame();
    Press("Pause");
    // The stage ends while time stands still, so the dialog that takes over must also see to it
    // that time runs again after Next.
    FinishStage();
    EXPECT_FALSE(IsUp<PauseModal>());

    Press("Next");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsArmed());
}

TEST_F(DialogsTest, NothingSavesAPlanetThatHasBegunToExplode)
{
    BootToMenu();
    StartNewGame();
    // On the last wave LoadNextWave would normally complete the stage, which gives the check below
    // something to rule out.
    SkipToLastWave();
    Kill(Homeworld());

    Press("Pause");
    Press("Resume");
    EXPECT_FALSE(IsArmed());
    // An alien spawned now gets no target, as the planet is already lost.
    EXPECT_EQ(CurrentLevel().AlienSpawner().SpawnAlien(AlienTypeEnum::Basic, {0, 0}).Target(), nullptr);

    // Both calls would otherwise bring up a dialog of success. They must do nothing, and game over
    // must still follow, with its sound playing once.
    CurrentLevel().LoadNextWave();
    CurrentLevel().OnGameFinished();
    EXPECT_FALSE(IsUp<StageCompleteScreen>());
    EXPECT_FALSE(IsUp<GameWonModal>());
    RunUntil(IsUp<GameOverModal>);
    EXPECT_EQ(Playing("gameOver"), 1);
}

TEST_F(DialogsTest, TheNameEntryTakesAnyNameOnceEachTimeItOpens)
{
    BootToMenu();
    ContinueAt(1, 9000);
    // Looked up once and used through three games, so the dialog's object has to outlive each
    // closing.
    const SaveScoreInput& entry = *The<GameOverModal>().SaveScoreInput;

    // All three scores are 9000, so each new entry must rank below the earlier equal ones, at
    // places 0, 1 and 2. The names try an empty text, quotes with a backslash and characters of
    // several bytes, and a placeholder with a tag.
    for (int place = 0; const std::string name : {"", "Ünï \"星\"\\🚀", "{0} <b>"})
    {
        LoseGame();
        EXPECT_EQ(entry.PlayerNameInputField->Text(), "");
        SaveScoreAs(name);
        EXPECT_FALSE(CanTap("Save") || CanTap("Name"));
        EXPECT_EQ(Board().Entries().at(place++), (Leaderboard::LeaderboardDTO{name, 9000}));
        Press("Try Again");
    }

    // Copied before the boot, so that the entries read back from storage are compared with the
    // earlier ones.
    const auto entries = Board().Entries();
    Boot();
    EXPECT_EQ(Board().Entries(), entries);
}

TEST_F(DialogsTest, ALongNameIsCutBetweenCharactersAndADoubleTapSavesItOnce)
{
    BootToMenu();
    ContinueAt(1, 9000);
    LoseGame();
    Press("Name");
    for (int count = 0; count < 100; ++count)
        InputDriver::TypeText("星");
    // The second press comes straight after the first. Another name in second place shows that it
    // added no copy.
    ASSERT_TRUE(TryTap("Save"));
    Press("Save");

    // The pattern takes whole characters only, so a name cut inside one of these three-byte
    // characters would not match.
    EXPECT_THAT(Board().Entries().at(0).Name, testing::MatchesRegex("(星){8,20}"));
    EXPECT_EQ(Board().Entries().at(1).Name, "Jupiter78");
}

TEST_F(DialogsTest, AScoreThatMissesTheLeaderboardIsNotAskedForAName)
{
    BootToMenu();
    // A score equal to the last entry's is the nearest miss: a tie does not earn a place.
    ContinueAt(1, Board().Entries().back().Score);
    LoseGame();
    EXPECT_EQ(FindWidget("Save"), nullptr);
}

TEST_F(DialogsTest, TheGameOverDialogClosesUpAroundTheNameEntryOrTheRemarkOnEveryShapeOfScreen)
{
    for (const Vector2& display : {Vector2(900, 1200), Vector2(900, 1600), Vector2(900, 2100)})
    {
        SCOPED_TRACE(testing::Message() << display.x << 'x' << display.y);
        host.displaySize = display;
        BootToMenu();
        ContinueAt(1, 9000);
        LoseGame();
        RunFor(1);
        const float aroundTheEntry = RoomLeftAround(The<GameOverModal>().SaveScoreInput->Owner());

        // Written before Try Again, which takes up the saved score, so the next loss misses the
        // leaderboard and shows the remark in place of the entry.
        GamePrefs::Write(PrefsKeys::SavedScore, 0);
        Press("Try Again");
        LoseGame();
        RunFor(1);
        ASSERT_EQ(FindWidget("Save"), nullptr);
        EXPECT_NEAR(RoomLeftAround(*Ref(FindWidget("Remark"))), aroundTheEntry, 1);
    }
}

TEST_F(DialogsTest, TheLastBossesBonusIsInTheScoreThatWinsTheGame)
{
    BootToMenu();
    ContinueAt(LastStageId(), 7000);
    SkipToLastWave();
    ASSERT_TRUE(CurrentLevel().Stage()->CurrentWave()->IsBossWave());

    const auto destroyAll = [] {
        // Goes over a copy, because a kill may change the level's own list. RunUntil calls this
        // again and again, so aliens that arrive later are killed too.
        for (const Ref<Alien>& alien : std::vector(CurrentLevel().Aliens()))
            Kill(*alien);
        return IsUp<GameWonModal>();
    };
    RunUntil(destroyAll);
    // The 7000 brought into the stage and the bonus of 1000 make 8000.
    EXPECT_EQ(The<GameWonModal>().ScoreValueText->Text(), "8000");
    EXPECT_TRUE(ShowsText("Boss ship destroyed\n1000 Points"));

    SaveScoreAs("Winner");
    EXPECT_EQ(Board().Entries().front(), (Leaderboard::LeaderboardDTO{"Winner", 8000}));
    Press("Main Menu");
    // A game that has been won leaves nothing to continue.
    EXPECT_FALSE(CanTap("Continue"));
}

TEST_F(DialogsTest, TheMenusMusicComesBackWhetherOrNotTheFanfareHasEnded)
{
    BootToMenu();
    // The first pass leaves after the fanfare has run out, the second while it still plays. Either
    // way the menu's music must wait for the menu and then play once.
    for (const bool waitsForTheEnd : {true, false})
    {
        ContinueAt(LastStageId());
        FinishStage();
        EXPECT_EQ(Playing("Music/gameWon"), 1);
        if (waitsForTheEnd)
        {
            RunUntil([] { return Playing("Music/gameWon") == 0; }, 120);
            RunFor(1);
        }
        EXPECT_EQ(Playing("Music/menu"), 0);

        Press("Main Menu");
        RunFor(1);
        EXPECT_EQ(Playing("Music/menu"), 1);
        EXPECT_EQ(Playing("Music/gameWon"), 0);
    }
}

} // namespace

} // namespace Ravelmor
