/*
 * Builds the game over dialog as one column: heading, run result and buttons, stacked in the order
 * they are added. The buttons report their clicks to the GameOverModal on the sheet's root.
 */
#include "Scripts/GUI/OverlayAndModal/GameOverModal.h"
#include "content/Interface/Dialogs/Dialogs.h"
#include "content/Interface/Dialogs/RunResult.h"

namespace Ravelmor::Content
{

void AddGameOverDialog(SceneObject& modals)
{
    const Sheet sheet = AddSheet(modals, "GameOver", {.shade = 0.75F, .guard = 0.4F});
    auto& dialog = sheet.root.Add<GameOverModal>();

    SceneObject& column = AddResultColumn(sheet);
    AddResultHeading(column, 110, Lettering::Heading(88, Palette::Danger), "GAME OVER");
    AddRunResult(sheet, dialog, column);

    constexpr float ButtonGap = 19;
    constexpr float ButtonStep = ButtonSize.y + ButtonGap;
    // One box makes the two buttons a single part of the column, so the gap between them is
    // ButtonGap and not the column's spacing. With buttons 100 high, the box would be 219 high and
    // their centres at 59.5 and -59.5.
    SceneObject& buttons = AddBox(column, "Buttons", Centered({0, 0}, {ButtonSize.x, ButtonStep + ButtonSize.y}));
    AddButton(buttons, "Try Again", Centered({0, ButtonStep / 2}, ButtonSize), ButtonKind::Primary)
        .button.Clicked.Subscribe(&dialog, &GameOverModal::OnTryAgainClick);
    AddButton(buttons, "Main Menu", Centered({0, -ButtonStep / 2}, ButtonSize))
        .button.Clicked.Subscribe(&dialog, &GameOverModal::OnAbandonGameClick);
}

} // namespace Ravelmor::Content
