/*
 * Checks the ranking rules of the leaderboard and how it is stored and read back. A second Boot in
 * a test plays a restart, so whatever is seen after it must have come from the stored preferences.
 */
#include "Scripts/Game/Leaderboard.h"
#include "tests/Scripts/GameModeFixture.h"

namespace Ravelmor
{

namespace
{

using Entry = Leaderboard::LeaderboardDTO;

class LeaderboardTest : public GameModeFixture
{
protected:
    Leaderboard& Board() { return *game->Leaderboard; }
};

TEST_F(LeaderboardTest, IsSeededOnTheFirstStartOnly)
{
    Boot();
    ASSERT_EQ(Board().Entries().size(), 10U);
    EXPECT_EQ(Board().HiScore(), 5350);
    EXPECT_EQ(Board().LastEntryIndex(), -1);
    EXPECT_THAT(Stored(PrefsKeys::LeaderboardEntries).value(),
                testing::StartsWith(R"([{"Name":"Jupiter78","Score":5350},)"));

    // An emptied board is stored as such and not seeded again. Even with every place free, a score
    // of 0 does not qualify.
    Board().Clear();
    Boot();
    EXPECT_TRUE(Board().Entries().empty());
    EXPECT_TRUE(Board().IsInTopLeaderboard(1));
    EXPECT_FALSE(Board().IsInTopLeaderboard(0));
}

TEST_F(LeaderboardTest, AFullBoardTakesOnlyAScoreAboveItsLast)
{
    Boot();
    const auto seeded = Board().Entries();
    EXPECT_FALSE(Board().IsInTopLeaderboard(115));
    Board().AddEntry({"tie", 115});
    EXPECT_EQ(Board().Entries(), seeded);
    // The tie is turned away, and its index of 10 lies one past the last place, 9.
    EXPECT_EQ(Board().LastEntryIndex(), 10);

    EXPECT_TRUE(Board().IsInTopLeaderboard(116));
    Board().AddEntry({"better", 116});
    EXPECT_EQ(Board().Entries().size(), 10U);
    EXPECT_EQ(Board().Entries().back(), (Entry{"better", 116}));
}

TEST_F(LeaderboardTest, EntriesRankBehindTheirEqualsAndSurviveARestart)
{
    Boot();
    Board().AddEntry({"", 6000});
    // The equal score goes behind the earlier one, to index 1. The quotes, non-ASCII letters and
    // empty name have to survive being stored.
    Board().AddEntry({"Zoë \"星\" 🚀", 6000});
    EXPECT_EQ(Board().LastEntryIndex(), 1);
    EXPECT_EQ(Board().HiScore(), 6000);

    Boot();
    EXPECT_EQ(Board().Entries()[0], (Entry{"", 6000}));
    EXPECT_EQ(Board().Entries()[1], (Entry{"Zoë \"星\" 🚀", 6000}));
}

TEST_F(LeaderboardTest, AStoredBoardIsSortedAndLosesItsNullEntries)
{
    Store(PrefsKeys::LeaderboardEntries,
          R"([{"Name":"a","Score":5},null,{"Name":null,"Score":9},{"Name":"b","Score":5}])");
    Boot();
    // A null entry is dropped while a null name becomes empty. The order is by falling score, and
    // "a" stays ahead of "b" at 5.
    EXPECT_THAT(Board().Entries(), testing::ElementsAre(Entry{"", 9}, Entry{"a", 5}, Entry{"b", 5}));
}

TEST_F(LeaderboardTest, AnUnreadableBoardIsSeededAgain)
{
    // One bad score discards the whole board, not just its entry. Only three exceptions are logged
    // for the four texts, so not every reseeding is reported as an error.
    for (const char* text : {"null", "7", R"([{"Name":"cut)", R"([{"Name":"a","Score":"many"}])"})
    {
        Store(PrefsKeys::LeaderboardEntries, text);
        Boot();
        EXPECT_EQ(Board().HiScore(), 5350) << text;
    }
    EXPECT_EQ(TakeLogged(LogType::Exception), 3);
}

} // namespace

} // namespace Ravelmor
