/*
 * Builds parts that pages share, placed by offsets from the centre of the given content so that
 * callers get the same arrangement.
 */
#include "content/Interface/Pages/Pages.h"

namespace Ravelmor::Content
{

SceneObject& AddLogo(SceneObject& content)
{
    SceneObject& logo = AddBox(content, "Logo", Centered({0, 410}, {0, 0}));
    AddPicture(logo, "Slash", "ui/logoSlash", Vector2(0, -85));
    AddPicture(logo, "Name", "ui/logo");
    return logo;
}

SceneObject& AddSubMenuFrame(const Sheet& sheet, SubMenuScreen& page, std::string_view title, float panelHeight)
{
    // The heading and the back button follow the panel's edges: a height of 850 puts them at 515
    // and -505.
    const float edge = panelHeight / 2;
    AddHeading(sheet.content, edge + 90, title);
    AddButton(sheet.content, "Back", Centered({0, -edge - 80}, {320, ButtonSize.y}))
        .button.Clicked.Subscribe(&page, &SubMenuScreen::OnBackClick);
    return AddPlate(sheet.content, "Panel", "ui/panel", Centered({0, 0}, {660, panelHeight})).Owner();
}

} // namespace Ravelmor::Content
