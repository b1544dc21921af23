#include "Scripts/GUI/Screens/AboutScreen.h"
#include "content/Interface/Pages/Pages.h"

namespace Ravelmor::Content
{

namespace
{

struct AboutTopic
{
    const char* icon;
    const char* name;
    const char* text;
};

constexpr std::array AboutTopics{
    AboutTopic{"weapons/iconLaser", "Laser",
               "Swipe to fire along your stroke. Three or more kills with one shot earn a bonus. Shields stop it."},
    AboutTopic{"weapons/iconChargingLaser", "Charging laser",
               "Hold until the ring is full, then swipe. A charged shot hits hard and breaks shields."},
    AboutTopic{"weapons/iconShockWave", "Shock wave",
               "Tap its button when it has filled to slow down every alien but a boss."},
    AboutTopic{"weapons/iconDeathWave", "Death wave",
               "Tap its button when it has filled to sweep the sky, shields and all. Its kills score nothing."},
};

void AddAboutTopic(SceneObject& panel, const AboutTopic& topic, float y)
{
    SceneObject& row = AddPlate(panel, topic.name, "ui/row", Centered({0, y}, {604, 156})).Owner();
    AddPicture(row, "Icon", topic.icon, Centered({-232, 0}, {108, 108}));
    AddLabel(row, "Name", Centered({60, 46}, {444, 40}), Lettering::Plain(30, Palette::Cyan, TextAlign::Left),
             topic.name);

    Lettering text = Lettering::Paragraph(23, Palette::Text, TextAlign::Left);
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
    for (float y = 250; const AboutTopic& topic : AboutTopics)
    {
        AddAboutTopic(panel, topic, y);
        y -= 164;
    }
    AddLabel(panel, "Credits", Centered({0, -382}, {580, 80}), Lettering::Paragraph(21, Palette::MutedText),
             "Ravelmor is made by Olvane.\nSet in the typeface Play, under the SIL Open Font License.");
}

} // namespace Ravelmor::Content
