/*
 * Rebuilds the leaderboard page each time it opens, so new scores and the latest highlight appear.
 * Old rows are destroyed, then a fixed number of rows is made from the template, whether or not
 * the board has that many entries.
 */
#include "Scripts/GUI/Screens/LeaderboardsScreen.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/GUI/Screens/LeaderboardScore.h"
#include "Scripts/Game/Leaderboard.h"
#include "framework/Extensions/EngineObjectExtensions.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/GridLayout.h"

namespace Ravelmor
{

void LeaderboardsScreen::Serialize(Archive& archive)
{
    archive.Field("HiScoreCount", _hiScoreCount);
}

void LeaderboardsScreen::OnActivated()
{
    Screen::OnActivated();
    EngineObjectExtensions::DestroyChildren(&LeaderboardGridLayout->Owner());
    for (int index = 0; index < _hiScoreCount; ++index)
        AddRow(index);
}

void LeaderboardsScreen::AddRow(int index)
{
    const Leaderboard& board = *_game->Leaderboard;
    // Must outlive entry, which may refer to it until the end of the method.
    const Leaderboard::LeaderboardDTO vacancy{.Name = {}, .Score = -1};
    // With 3 entries and 10 rows, indices 3 to 9 take the vacancy and appear as ranks 4 to 10
    // without name or score.
    const auto& entry = index < std::ssize(board.Entries()) ? board.Entries()[index] : vacancy;

    auto& row =
        LeaderboardScoreTemplate->Instantiate({.parent = &LeaderboardGridLayout->Owner()}).Get<LeaderboardScore>();
    row.SetData(index + 1, entry.Name, entry.Score);
    // If the last index lies outside the rows shown, no row is highlighted.
    if (index == board.LastEntryIndex())
        row.SetPlayerScoreColor();
}

} // namespace Ravelmor
