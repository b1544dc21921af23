/*
 * Builds the pause dialog: a panel with a heading and two buttons, whose clicks go to the
 * PauseModal on the sheet's root. What is on the panel is its child and placed from its middle, so
 * moving the panel carries it all along.
 */
#include "Scripts/GUI/OverlayAndModal/PauseModal.h"
#include "content/Interface/Dialogs/Dialogs.h"

namespace Ravelmor::Content
{

void AddPauseDialog(SceneObject& modals)
{
    const Sheet sheet = AddSheet(modals, "Pause", {.shade = 0.65F});
    auto& dialog = sheet.root.Add<PauseModal>();
    SceneObject& panel = AddPlate(sheet.content, "Panel", "ui/panel", Centered({0, 30}, {580, 450})).Owner();

    AddHeading(panel, 140, "Paused");
    AddButton(panel, "Resume", Centered({0, -5}, ButtonSize), ButtonKind::Primary)
        .button.Clicked.Subscribe(&dialog, &PauseModal::OnPlayButtonClick);
    AddButton(panel, "Abandon Game", Centered({0, -122}, ButtonSize), ButtonKind::Danger)
        .button.Clicked.Subscribe(&dialog, &PauseModal::OnAbandonGameClick);
}

} // namespace Ravelmor::Content
