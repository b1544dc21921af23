/*
 * Builds the main menu: the logo, two swaying aliens, a column of six buttons, a version label and
 * a console button. Clicks go straight to `MainScreen` methods, and the widgets the page keeps,
 * such as the difficulty caption, are stored in its fields. The grid must be assigned to the page
 * before the first entry is added, since `addEntry` finds its parent through that field.
 */
#include "Scripts/GUI/Screens/MainScreen.h"
#include "content/Interface/Pages/Pages.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/UI/GridLayout.h"

namespace Ravelmor::Content
{

namespace
{

GridLayout& AddMenuGrid(SceneObject& content)
{
    // The page gives the grid a spacing of -100, so the cells are that much taller than the pitch of the buttons.
    constexpr float Overlap = 100;
    constexpr float Pitch = ButtonSize.y + 12;

    // Six pitches high, one for each entry that `AddMainPage` adds; a seventh would need more
    // height.
    auto& grid = AddBox(content, "Buttons", Centered({0, -70}, {ButtonSize.x, 6 * Pitch})).Add<GridLayout>();
    grid.SetColumnCount(1);
    grid.SetCellSize({ButtonSize.x, Pitch + Overlap});
    return grid;
}

void AddLurker(SceneObject& content, std::string_view sprite, Vector2 position, float period)
{
    constexpr auto Sway = Easing::SineInOut;
    // The first and last keys hold the same pose, so the loop does not jump. With a period of 5
    // the opposite pose comes at 2.5.
    AnimationClip& drift =
        AnimationClip::Create("lurking")
            .Animate(Animated::Offset(), {{0, {-14, 8}}, {period / 2, {14, -8}, Sway}, {period, {-14, 8}, Sway}})
            .Animate(Animated::Rotation(), {{0, -7}, {period / 2, 7, Sway}, {period, -7, Sway}});
    SceneObject& lurker = AddPicture(content, "Lurker", sprite, Centered(position, {80, 80})).Owner();
    lurker.Add<ClipPlayer>().AddClip(drift.Loop()).PlayOnEnable();
}

} // namespace

void AddMainPage(SceneObject& screens)
{
    const Sheet sheet = AddSheet(screens, "Main");
    auto& page = sheet.root.Add<MainScreen>();

    // Beside the content, so that the logo stays put when the title hands it over.
    AddLogo(AddBox(sheet.root, "Masthead", RectLayout::Stretched()));

    AddLurker(sheet.content, "aliens/basicNoSplit", {-100, 555}, 5);
    // The period differs from the first one's, so the two do not sway in step.
    AddLurker(sheet.content, "aliens/specialMovement", {180, 535}, 3.7F);

    page.ButtonsGridLayoutGroup = AddMenuGrid(sheet.content);
    const auto addEntry = [&](const char* caption, void (MainScreen::*handler)(), ButtonKind kind = {}) {
        // The grid sizes this cell, while the button inside keeps `ButtonSize`; placed in the grid
        // directly, it would take on the cell's extra height.
        SceneObject& cell = AddBox(page.ButtonsGridLayoutGroup->Owner(), "Cell", {});
        const CaptionedButton entry = AddButton(cell, caption, Centered({0, 0}, ButtonSize), kind);
        entry.button.Clicked.Subscribe(&page, handler);
        return entry;
    };
    const CaptionedButton resume = addEntry("Continue", &MainScreen::OnResumeGameClicked, ButtonKind::Primary);
    resume.button.SetLook({.disabledTint = {0.3F, 0.34F, 0.46F, 1}});
    page.ResumeGameButton = resume.button;
    page.ContinueStageText = resume.caption;
    addEntry("New Game", &MainScreen::OnNewGameClicked);
    page.DifficultyText = addEntry("Difficulty", &MainScreen::OnDifficultyClicked).caption;
    addEntry("Leaderboard", &MainScreen::OnLeaderboardsClicked);
    addEntry("Settings", &MainScreen::OnSettingsClick);
    addEntry("About", &MainScreen::OnAboutClicked);

    page.VersionText = AddLabel(sheet.root, "Version", RectLayout::At(Anchor::TopRight, {-124, -40}, {200, 40}),
                                Lettering::Floating(24, Palette::MutedText, TextAlign::Right));
    page.ConsoleButton =
        AddButton(sheet.root, "Console", RectLayout::At(Anchor::TopLeft, {100, -50}, {180, 88})).button;
    page.ConsoleButton->Clicked.Subscribe(&page, &MainScreen::OnConsoleClick_Debug);
}

} // namespace Ravelmor::Content
