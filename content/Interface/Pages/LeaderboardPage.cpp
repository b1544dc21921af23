/*
 * Builds the leaderboard page and a template for its rows. No row is added here: the page
 * component is handed an empty grid together with the template. `LeaderboardRowSize` sets both the
 * row's own layout and the grid's cell, which keeps the two equal.
 */
#include "Scripts/GUI/Screens/LeaderboardScore.h"
#include "Scripts/GUI/Screens/LeaderboardsScreen.h"
#include "content/Interface/Pages/Pages.h"
#include "platform/Scene/Template.h"
#include "platform/UI/GridLayout.h"

namespace Ravelmor::Content
{

namespace
{

constexpr Vector2 LeaderboardRowSize{600, 72};

void BuildLeaderboardRow(SceneObject& root)
{
    root.Add<LayoutRect>().Place(Centered({0, 0}, LeaderboardRowSize));
    AddPlate(root, "Strip", "ui/row", RectLayout::Stretched());

    auto& row = root.Add<LeaderboardScore>();
    row.PlayerScoreColor = Palette::Gold;
    // On a strip from -300 to 300 the id spans -282 to -218, the name -195 to 125 and the score
    // 135 to 275, so the columns do not overlap.
    row.IdText =
        AddLabel(root, "Id", Centered({-250, 0}, {64, 56}), Lettering::Plain(30, Palette::MutedText, TextAlign::Right));
    row.NameText =
        AddLabel(root, "Name", Centered({-35, 0}, {320, 56}), Lettering::Plain(32, Palette::Text, TextAlign::Left));
    row.ScoreText =
        AddLabel(root, "Score", Centered({205, 0}, {140, 56}), Lettering::Plain(32, Palette::Cyan, TextAlign::Right));
}

} // namespace

void AddLeaderboardPage(SceneObject& screens)
{
    const Sheet sheet = AddSheet(screens, "Leaderboard");
    auto& page = sheet.root.Add<LeaderboardsScreen>();
    SceneObject& panel = AddSubMenuFrame(sheet, page, "Leaderboard", 850);

    auto& grid = AddBox(panel, "Rows", RectLayout::Stretched()).Add<GridLayout>();
    grid.SetColumnCount(1);
    grid.SetCellSize(LeaderboardRowSize);
    // Rows advance by 72 + 7 = 79, so ten of them would take 783 of the panel's 850.
    grid.SetSpacing({0, 7});
    page.LeaderboardGridLayout = grid;
    page.LeaderboardScoreTemplate = Template::Create("LeaderboardRow", BuildLeaderboardRow);
}

} // namespace Ravelmor::Content
