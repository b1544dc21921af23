/*
 * Builds the difficulty page on a shared sheet, with one large button for each entry of a local
 * table. A click passes the entry's position in the table to the DifficultyScreen component, so
 * the order of the entries carries meaning and is not just a matter of looks.
 */
#include "Scripts/GUI/Screens/DifficultyScreen.h"
#include "content/Interface/Pages/Pages.h"
#include "framework/Texts.h"

namespace Ravelmor::Content
{

namespace
{

/// What the page shows of one difficulty.
struct DifficultyChoice
{
    // Serves both as the name of the button's object and as the text shown on it.
    std::string name;
    const char* badge;
    const char* description;
};

Button& AddDifficultyChoice(SceneObject& panel, const DifficultyChoice& choice, float y)
{
    Button& button = MakeButton(AddPlate(panel, choice.name, "ui/button", Centered({0, y}, {590, 150})));
    SceneObject& face = button.Owner();
    AddPicture(face, "Badge", choice.badge, Centered({-215, 0}, {92, 92}));
    AddLabel(face, "Name", Centered({60, 24}, {410, 56}), Lettering::Plain(44, Palette::Text, TextAlign::Left),
             choice.name);
    AddLabel(face, "Description", Centered({60, -26}, {410, 36}),
             Lettering::Plain(25, Palette::MutedText, TextAlign::Left), choice.description);
    return button;
}

} // namespace

void AddDifficultyPage(SceneObject& screens)
{
    const Sheet sheet = AddSheet(screens, "Difficulty");
    auto& page = sheet.root.Add<DifficultyScreen>();
    SceneObject& panel = AddSubMenuFrame(sheet, page, Texts::Tags::Difficulty, 570);

    const std::array<DifficultyChoice, 3> choices{{
        {std::string(Texts::Tags::Easy), "ui/rankEasy", "Slow aliens, sturdy planets"},
        {std::string(Texts::Tags::Medium), "ui/rankMedium", "A fair fight"},
        {std::string(Texts::Tags::Hard), "ui/rankHard", "Fast swarms, no room for error"},
    }};
    // The values 0, 1 and 2 give y = 170, 0 and -170, so the middle choice is centred and buttons
    // 150 high stand 20 apart.
    for (int value = 0; const DifficultyChoice& choice : choices)
    {
        // The value is captured as a copy because the loop goes on to change it. The handler keeps
        // nothing from the table, which is gone once this function returns.
        AddDifficultyChoice(panel, choice, 170.0F * static_cast<float>(1 - value))
            .Clicked.Subscribe(&page, [&page, value] { page.OnSetDifficultyClick(value); });
        ++value;
    }
}

} // namespace Ravelmor::Content
