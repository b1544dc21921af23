/*
 * Builds the two dialogs that end a run, with the parts placed at fixed heights from the middle of
 * the sheet's content. Both use AddRunResult, which takes the score's height, sets the title, name
 * entry and remark relative to it, and hands the score label and name entry to the dialog.
 * Headings, rules, buttons and planets have heights of their own, so a change to one part's size
 * or height means checking its neighbours.
 */
#include "Scripts/GUI/Buttons/ButtonSounds.h"
#include "Scripts/GUI/OverlayAndModal/GameOverModal.h"
#include "Scripts/GUI/OverlayAndModal/GameWonModal.h"
#include "Scripts/GUI/OverlayAndModal/SaveScoreInput.h"
#include "content/Interface/Dialogs/Dialogs.h"
#include "framework/Modules/Audio.h"
#include "framework/Texts.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "platform/Scene/Destroy.h"
#include "platform/UI/CanvasGroup.h"

namespace Ravelmor::Content
{

namespace
{

/// As many characters as a row of the leaderboard shows at full size.
constexpr int PlayerNameLimit = 12;

ClipPlayer& AddNameEntryClips(SceneObject& entry)
{
    // Both dialogs ask for the clips by these same names, so the clips have to suit either one's
    // name entry.
    AnimationClip& open = AnimationClip::Shared("saveScoreOpen", [](AnimationClip& clip) {
        // The entry fades and stretches in between 0.2 and 0.55. The trophy's single key holds it
        // at zero scale, which also undoes the full scale that the closing clip ends on.
        clip.Animate(Animated::GroupAlpha(), {{0.2F, 0}, {0.45F, 1}})
            .Animate(Animated::Stretch(), {{0.2F, {1, 0.4F}}, {0.55F, {1, 1}, Easing::BackOut}})
            .Animate("Trophy", Animated::Scale(), {{0, 0}});
    });
    AnimationClip& close = AnimationClip::Shared("saveScoreClose", [](AnimationClip& clip) {
        // The trophy starts to grow at 0.15, just before the form has faded out at 0.2, so one
        // gives way to the other without a pause.
        clip.Animate("Form", Animated::GroupAlpha(), {{0, 1}, {0.2F, 0}})
            .Animate("Trophy", Animated::Scale(), {{0.15F, 0}, {0.5F, 1, Easing::BackOut}});
    });
    return entry.Add<ClipPlayer>().AddClip(open).AddClip(close);
}

SaveScoreInput& AddNameEntry(SceneObject& parent, float y)
{
    SceneObject& box = AddPlate(parent, "NameEntry", "ui/panel", Centered({0, y}, {620, 260})).Owner();
    // The opening clip fades this whole box through its group. The form below has a group of its
    // own, so that the closing clip can fade it and leave the prompt in view.
    box.Add<CanvasGroup>();
    auto& entry = box.Add<SaveScoreInput>();
    entry.SaveScoreText = AddLabel(box, "Prompt", Centered({0, 58}, {540, 90}), Lettering::Plain(34, Palette::Gold));
    AddPicture(box, "Trophy", "ui/iconTrophy", Centered({0, -40}, {104, 104}));

    SceneObject& form = AddBox(box, "Form", Centered({0, -52}, {560, 92}));
    form.Add<CanvasGroup>();
    // Field and button fill the form's width of 560: the field spans -280 to 100 and the button
    // 114 to 280, with 14 between them.
    entry.PlayerNameInputField = AddTextField(form, "Name", Centered({-90, 0}, {380, 92}), 34, "Your name");
    entry.PlayerNameInputField->SetLengthLimit(PlayerNameLimit);

    // The handler plays the click itself.
    entry.SaveScoreButton = AddButton(form, "Save", Centered({197, 0}, {166, 92}), ButtonKind::Primary).button;
    DestroyImmediate(entry.SaveScoreButton->Owner().Find<ButtonSounds>());
    entry.SaveScoreButton->Clicked.Subscribe(&entry, &SaveScoreInput::OnSaveScoreClicked);

    entry.SaveScoreAnimation = AddNameEntryClips(box);
    return entry;
}

/// The score, and under it the name entry or, for a score that is too low to be saved, a piece of advice.
void AddRunResult(const Sheet& sheet, RunResultModal& dialog, float y)
{
    SceneObject& content = sheet.content;
    AddLabel(content, "ScoreTitle", Centered({0, y + 70}, {400, 44}), Lettering::Plain(32, Palette::MutedText),
             Texts::Tags::Score);
    dialog.ScoreValueText = AddLabel(content, "Score", Centered({0, y}, {600, 110}), Lettering::Heading(92));
    dialog.SaveScoreInput = AddNameEntry(content, y - 215);

    // The remark sits at the same height as the name entry, so only one of the two may show.
    SceneObject& remark =
        AddLabel(content, "Remark", Centered({0, y - 215}, {560, 100}), Lettering::Paragraph(30, Palette::MutedText),
                 "Hit three or more aliens with one shot for a bonus, and climb the leaderboard.")
            .Owner();
    // IsRunning is asked when the entrance plays, not while the dialog is built. The callback
    // holds remark and dialog by reference, so both have to live for as long as the entrance can
    // play.
    sheet.entrance.At(0, [&remark, &dialog](SceneObject&) { remark.SetActive(!dialog.SaveScoreInput->IsRunning()); });
}

ParticleSettings VictoryGlitter()
{
    // Size starts and ends at 0, so that the glitter does not pop in or out.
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

/// The worlds that were saved, popping up one after another along an arc.
void AddPlanetParade(const Sheet& sheet, float start)
{
    const std::vector<Sprite*> planets = Sprite::FindAllUnder("planets");
    // Places are one apart and centred on zero. Four planets stand at -1.5, -0.5, 0.5 and 1.5: x
    // runs from -168 to 168, with the inner two at y -497.75 and the outer two at -479.75.
    for (float place = (1 - static_cast<float>(planets.size())) / 2; const Sprite* planet : planets)
    {
        // The count includes parts added earlier, so the numbers need not start at zero, but it
        // grows with each picture and so keeps the names apart for the animation's path.
        const std::string name = "World" + std::to_string(sheet.content.Children().size());
        AddPicture(sheet.content, name, planet->Name(), Centered({place * 112, place * place * 9 - 500}, {116, 116}));
        sheet.entrance.Animate("Content/" + name, Animated::Scale(), {{start, 0}, {start + 0.4F, 1, Easing::BackOut}});
        start += 0.15F;
        ++place;
    }
}

} // namespace

void AddGameOverDialog(SceneObject& modals)
{
    const Sheet sheet = AddSheet(modals, "GameOver", {.shade = 0.75F, .guard = 0.4F});
    auto& dialog = sheet.root.Add<GameOverModal>();

    AddLabel(sheet.content, "Heading", Centered({0, 410}, {660, 110}), Lettering::Heading(88, Palette::Danger),
             "GAME OVER");
    AddPicture(sheet.content, "Rule", "ui/divider", Vector2(0, 340));
    // A score height of 200 puts the title at 270 and the name entry at -15. The entry is 260 high
    // and reaches down to -145, which leaves room above the button centred at -235.
    AddRunResult(sheet, dialog, 200);
    AddButton(sheet.content, "Try Again", Centered({0, -235}, ButtonSize), ButtonKind::Primary)
        .button.Clicked.Subscribe(&dialog, &GameOverModal::OnTryAgainClick);
    AddButton(sheet.content, "Main Menu", Centered({0, -350}, ButtonSize))
        .button.Clicked.Subscribe(&dialog, &GameOverModal::OnAbandonGameClick);
}

void AddGameWonDialog(SceneObject& modals)
{
    const Sheet sheet = AddSheet(modals, "GameWon", {.shade = 0.65F, .delay = 1, .guard = 0.4F});
    auto& dialog = sheet.root.Add<GameWonModal>();

    sheet.content.CreateChild("Glitter").Add<ParticleSystem>(VictoryGlitter());
    dialog.WonText =
        AddLabel(sheet.content, "Heading", Centered({0, 400}, {660, 220}), Lettering::Heading(56, Palette::Gold));
    AddPicture(sheet.content, "Rule", "ui/divider", Vector2(0, 272));
    // With the score at 130, the name entry is centred at -85 and reaches down to -215, above the
    // button centred at -305.
    AddRunResult(sheet, dialog, 130);
    AddPlanetParade(sheet, 1.3F);

    Button& close = AddButton(sheet.content, "Main Menu", Centered({0, -305}, ButtonSize)).button;
    close.Clicked.Subscribe(&dialog, &GameWonModal::OnCloseGameWonClick);

    // The menu's music starts when it hears of a stop, which the dialog kept from it for as long as it was up.
    close.Clicked.Subscribe([] { Audio::Instance()->StopAllClips(Audio::AudioType::Music, true); });
}

} // namespace Ravelmor::Content
