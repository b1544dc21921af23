#include "Scripts/GUI/OverlayAndModal/GameOverModal.h"
#include "content/Interface/Dialogs/Dialogs.h"
#include "content/Interface/Dialogs/RunResult.h"

namespace Ravelmor::Content
{

void AddGameOverDialog(SceneObject& modals)
{
    const Sheet sheet = AddSheet(modals, "GameOver", {.shade = 0.75F, .guard = 0.4F});
    auto& dialog = sheet.root.Add<GameOverModal>();

    AddLabel(sheet.content, "Heading", Centered({0, 410}, {660, 110}), Lettering::Heading(88, Palette::Danger),
             "GAME OVER");
    AddPicture(sheet.content, "Rule", "ui/divider", Vector2(0, 340));
    AddRunResult(sheet, dialog, 200);
    AddButton(sheet.content, "Try Again", Centered({0, -235}, ButtonSize), ButtonKind::Primary)
        .button.Clicked.Subscribe(&dialog, &GameOverModal::OnTryAgainClick);
    AddButton(sheet.content, "Main Menu", Centered({0, -350}, ButtonSize))
        .button.Clicked.Subscribe(&dialog, &GameOverModal::OnAbandonGameClick);
}

} // namespace Ravelmor::Content
