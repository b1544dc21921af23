/*
 * Builds the victory dialog: glitter in the sheet's content, then a column with the heading, the
 * run result, the menu button and a parade of planets, stacked in the order they are added. The
 * heading starts without text and is handed to the dialog as WonText. The planets' pop-ups are
 * keys in the sheet's entrance animation, so they play as part of it.
 */
#include "Scripts/GUI/OverlayAndModal/GameWonModal.h"
#include "content/Interface/Dialogs/Dialogs.h"
#include "content/Interface/Dialogs/RunResult.h"
#include "framework/Modules/Audio.h"
#include "platform/Animation/Animated.h"
#include "platform/Graphics/Particles/ParticleSystem.h"

namespace Ravelmor::Content
{

namespace
{

ParticleSettings VictoryGlitter()
{
    return {.sprite = Sprite::Find("effects/star"),
            .rate = 26,
            .looping = true,
            .shape = EmitterShape::Box({720, 1280}),
            .direction = 90,
            .spread = 30,
            .lifetime = {1.2F, 2.6F},
            .speed = {20, 70},
            .size = {14, 40},
            .sizeOverLife = {0, 1, 0.7F, 0},
            .colorOverLife = Gradient::Between(Palette::Gold, Palette::Cyan),
            .spin = {-90, 90}};
}

/// The worlds that were saved, popping up one after another along an arc that sags in the middle.
void AddPlanetParade(const Sheet& sheet, SceneObject& column, float start)
{
    constexpr float PlanetSize = 116;
    constexpr float Sag = 9;
    const std::vector<Sprite*> planets = Sprite::FindAllUnder("planets");
    // Places are one apart and centred on zero: five planets stand at -2, -1, 0, 1 and 2.
    const float firstPlace = (1 - static_cast<float>(planets.size())) / 2;
    // The outermost planets stand highest above the middle, by the square of their place times
    // Sag. Five planets need 2 * 2 * 9 + 116 = 152.
    const float height = firstPlace * firstPlace * Sag + PlanetSize;
    SceneObject& parade = AddBox(column, "Parade", Centered({0, 0}, {720, height}));
    for (float place = firstPlace; const Sprite* planet : planets)
    {
        const std::string name = "World" + std::to_string(parade.Children().size());
        // The first term rests the lowest point of the arc on the box's bottom. With five planets
        // the middle one is at y -18 and the outer ones at 18, so their tops meet the box's top at
        // 76.
        const Vector2 position{place * 112, (PlanetSize - height) / 2 + place * place * Sag};
        AddPicture(parade, name, planet->Name(), Centered(position, {PlanetSize, PlanetSize}));
        // The path repeats the object names "Column", given by AddResultColumn, and "Parade", so
        // renaming either means changing it here. Planets start 0.15 apart and take 0.4 to grow,
        // so neighbours overlap in time.
        sheet.entrance.Animate("Content/Column/Parade/" + name, Animated::Scale(),
                               {{start, 0}, {start + 0.4F, 1, Easing::BackOut}});
        start += 0.15F;
        ++place;
    }
}

} // namespace

void AddGameWonDialog(SceneObject& modals)
{
    const Sheet sheet = AddSheet(modals, "GameWon", {.shade = 0.65F, .delay = 1, .guard = 0.4F});
    auto& dialog = sheet.root.Add<GameWonModal>();

    sheet.content.CreateChild("Glitter").Add<ParticleSystem>(VictoryGlitter());
    SceneObject& column = AddResultColumn(sheet);
    dialog.WonText = AddResultHeading(column, 220, Lettering::Heading(56, Palette::Gold));
    AddRunResult(sheet, dialog, column);

    Button& close = AddButton(column, "Main Menu", Centered({0, 0}, ButtonSize)).button;
    close.Clicked.Subscribe(&dialog, &GameWonModal::OnCloseGameWonClick);

    AddPlanetParade(sheet, column, 1.3F);

    // The menu's music starts when it hears of a stop, which the dialog kept from it for as long as it was up.
    close.Clicked.Subscribe([] { Audio::Instance()->StopAllClips(Audio::AudioType::Music, true); });
}

} // namespace Ravelmor::Content
