/*
 * Builds the About page on a shared sheet: a goal text, one row for each entry of WeaponGuides,
 * and the credits. The rows take their name, icon and text from that table, so the page follows
 * its content and order.
 */
#include "Scripts/GUI/Screens/AboutScreen.h"
#include "content/Interface/Pages/Pages.h"
#include "content/Interface/Pages/WeaponGuide.h"

namespace Ravelmor::Content
{

namespace
{

void AddAboutTopic(SceneObject& panel, const WeaponGuide& topic, float y)
{
    SceneObject& row = AddPlate(panel, topic.name, "ui/row", Centered({0, y}, {604, 156})).Owner();
    AddPicture(row, "Icon", topic.icon, Centered({-232, 0}, {108, 108}));
    AddLabel(row, "Name", Centered({60, 46}, {444, 40}), Lettering::Plain(30, Palette::Cyan, TextAlign::Left),
             topic.name);

    Lettering text = Lettering::Paragraph(23, Palette::Text, TextAlign::Left);
    // Short texts then start right under the name instead of floating in the middle of their box.
    text.style.verticalAlign = VerticalAlign::Top;
    AddLabel(row, "Text", Centered({60, -22}, {444, 90}), text, topic.text);
}

} // namespace

void AddAboutPage(SceneObject& screens)
{
    const Sheet sheet = AddSheet(screens, "About");
    SceneObject& panel = AddSubMenuFrame(sheet, sheet.root.Add<AboutScreen>(), "About", 920);

    AddLabel(panel, "Goal", Centered({0, 385}, {580, 80}), Lettering::Paragraph(27),
             "Keep the aliens off the planet through ten stages and four boss ships. New weapons come as you go.");
    // Rows are 156 high and 164 apart, which leaves gaps of 8. Four rows end at -320, just above
    // the credits' box, whose top is at -342; a fifth would run into it.
    for (float y = 250; const WeaponGuide& topic : WeaponGuides)
    {
        AddAboutTopic(panel, topic, y);
        y -= 164;
    }
    AddLabel(panel, "Credits", Centered({0, -382}, {580, 80}), Lettering::Paragraph(21, Palette::MutedText),
             "Ravelmor is made by Olvane.\nSet in the typeface Play, under the SIL Open Font License.");
}

} // namespace Ravelmor::Content
