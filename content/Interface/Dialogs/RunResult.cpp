#include "content/Interface/Dialogs/RunResult.h"

#include "Scripts/GUI/Buttons/ButtonSounds.h"
#include "Scripts/GUI/OverlayAndModal/SaveScoreInput.h"
#include "framework/Texts.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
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
    AnimationClip& open = AnimationClip::Shared("saveScoreOpen", [](AnimationClip& clip) {
        clip.Animate(Animated::GroupAlpha(), {{0.2F, 0}, {0.45F, 1}})
            .Animate(Animated::Stretch(), {{0.2F, {1, 0.4F}}, {0.55F, {1, 1}, Easing::BackOut}})
            .Animate("Trophy", Animated::Scale(), {{0, 0}});
    });
    AnimationClip& close = AnimationClip::Shared("saveScoreClose", [](AnimationClip& clip) {
        clip.Animate("Form", Animated::GroupAlpha(), {{0, 1}, {0.2F, 0}})
            .Animate("Trophy", Animated::Scale(), {{0.15F, 0}, {0.5F, 1, Easing::BackOut}});
    });
    return entry.Add<ClipPlayer>().AddClip(open).AddClip(close);
}

SaveScoreInput& AddNameEntry(SceneObject& parent, float y)
{
    SceneObject& box = AddPlate(parent, "NameEntry", "ui/panel", Centered({0, y}, {620, 260})).Owner();
    box.Add<CanvasGroup>();
    auto& entry = box.Add<SaveScoreInput>();
    entry.SaveScoreText = AddLabel(box, "Prompt", Centered({0, 58}, {540, 90}), Lettering::Plain(34, Palette::Gold));
    AddPicture(box, "Trophy", "ui/iconTrophy", Centered({0, -40}, {104, 104}));

    SceneObject& form = AddBox(box, "Form", Centered({0, -52}, {560, 92}));
    form.Add<CanvasGroup>();
    entry.PlayerNameInputField = AddTextField(form, "Name", Centered({-90, 0}, {380, 92}), 34, "Your name");
    entry.PlayerNameInputField->SetLengthLimit(PlayerNameLimit);

    // The handler plays the click itself.
    entry.SaveScoreButton = AddButton(form, "Save", Centered({197, 0}, {166, 92}), ButtonKind::Primary).button;
    DestroyImmediate(entry.SaveScoreButton->Owner().Find<ButtonSounds>());
    entry.SaveScoreButton->Clicked.Subscribe(&entry, &SaveScoreInput::OnSaveScoreClicked);

    entry.SaveScoreAnimation = AddNameEntryClips(box);
    return entry;
}

} // namespace

void AddRunResult(const Sheet& sheet, RunResultModal& dialog, float y)
{
    SceneObject& content = sheet.content;
    AddLabel(content, "ScoreTitle", Centered({0, y + 70}, {400, 44}), Lettering::Plain(32, Palette::MutedText),
             Texts::Tags::Score);
    dialog.ScoreValueText = AddLabel(content, "Score", Centered({0, y}, {600, 110}), Lettering::Heading(92));
    dialog.SaveScoreInput = AddNameEntry(content, y - 215);

    SceneObject& remark =
        AddLabel(content, "Remark", Centered({0, y - 215}, {560, 100}), Lettering::Paragraph(30, Palette::MutedText),
                 "Hit three or more aliens with one shot for a bonus, and climb the leaderboard.")
            .Owner();
    sheet.entrance.At(0, [&remark, &dialog](SceneObject&) { remark.SetActive(!dialog.SaveScoreInput->IsRunning()); });
}

} // namespace Ravelmor::Content
