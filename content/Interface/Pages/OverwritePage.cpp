/*
 * Builds the dialog that asks before a saved game is overwritten. The heading, the question and
 * the confirm button's caption are handed to the page, so that it can word them itself, while
 * Cancel keeps its fixed text. The two buttons report to `OnConfirmClicked` and `OnRejectClicked`.
 */
#include "Scripts/GUI/Screens/OverwriteSavedGameScreen.h"
#include "content/Interface/Pages/Pages.h"

namespace Ravelmor::Content
{

void AddOverwritePage(SceneObject& screens)
{
    const Sheet sheet = AddSheet(screens, "Overwrite");
    auto& page = sheet.root.Add<OverwriteSavedGameScreen>();
    SceneObject& panel = AddPlate(sheet.content, "Panel", "ui/panel", Centered({0, 30}, {620, 660})).Owner();

    page.StartNewGameTitleText = AddHeading(panel, 245, {});
    AddPicture(panel, "Warning", "ui/iconWarning", Centered({0, 125}, {88, 88}));
    page.OverwriteSavedGameQuestionText =
        AddLabel(panel, "Question", Centered({0, 20}, {500, 110}), Lettering::Paragraph(36));

    const CaptionedButton confirm = AddButton(panel, "Confirm", Centered({0, -120}, ButtonSize), ButtonKind::Danger);
    confirm.button.Clicked.Subscribe(&page, &OverwriteSavedGameScreen::OnConfirmClicked);
    page.StartNewGameButtonText = confirm.caption;
    AddButton(panel, "Cancel", Centered({0, -232}, ButtonSize))
        .button.Clicked.Subscribe(&page, &OverwriteSavedGameScreen::OnRejectClicked);
}

} // namespace Ravelmor::Content
