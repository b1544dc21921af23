/*
 * Builds the parts that the dialogs at the end of a run have in common, in a column whose layout
 * stacks them. A dialog makes the column first and then adds parts to it; the order of adding is
 * the order from top to bottom. Parts are centred at zero because the layout places them, so it is
 * their sizes that count. Positions inside a part are measured from that part's middle.
 */
#include "content/Interface/Dialogs/RunResult.h"

#include "Scripts/GUI/Buttons/ButtonSounds.h"
#include "Scripts/GUI/OverlayAndModal/SaveScoreInput.h"
#include "framework/Texts.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Scene/Destroy.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/ColumnLayout.h"

namespace Ravelmor::Content
{

namespace
{

/// As many characters as a row of the leaderboard shows at full size.
constexpr int PlayerNameLimit = 12;

/// The room between the parts of the column.
constexpr float ColumnSpacing = 36;

ClipPlayer& AddNameEntryClips(SceneObject& entry)
{
    AnimationClip& open = AnimationClip::Shared("saveScoreOpen", [](AnimationClip& clip) {
        // The box opens between 0.2 and 0.55, while the trophy's single key keeps it hidden until
        // the closing clip grows it.
        clip.Animate(Animated::GroupAlpha(), {{0.2F, 0}, {0.45F, 1}})
            .Animate(Animated::Stretch(), {{0.2F, {1, 0.4F}}, {0.55F, {1, 1}, Easing::BackOut}})
            .Animate("Trophy", Animated::Scale(), {{0, 0}});
    });
    AnimationClip& close = AnimationClip::Shared("saveScoreClose", [](AnimationClip& clip) {
        // The form is gone at 0.2 and the trophy grows from 0.15 to 0.5 in nearly the same spot,
        // so it seems to replace the form.
        clip.Animate("Form", Animated::GroupAlpha(), {{0, 1}, {0.2F, 0}})
            .Animate("Trophy", Animated::Scale(), {{0.15F, 0}, {0.5F, 1, Easing::BackOut}});
    });
    return entry.Add<ClipPlayer>().AddClip(open).AddClip(close);
}

SaveScoreInput& AddNameEntry(SceneObject& parent)
{
    SceneObject& box = AddPlate(parent, "NameEntry", "ui/panel", Centered({0, 0}, {620, 260})).Owner();
    box.Add<CanvasGroup>();
    auto& entry = box.Add<SaveScoreInput>();
    entry.SaveScoreText = AddLabel(box, "Prompt", Centered({0, 58}, {540, 90}), Lettering::Plain(34, Palette::Gold));
    AddPicture(box, "Trophy", "ui/iconTrophy", Centered({0, -40}, {104, 104}));

    SceneObject& form = AddBox(box, "Form", Centered({0, -52}, {560, 92}));
    // A group of its own lets the form fade while the prompt stays.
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

SceneObject& AddResultColumn(const Sheet& sheet)
{
    SceneObject& column = AddBox(sheet.content, "Column", RectLayout::Stretched());
    column.Add<ColumnLayout>().SetSpacing(ColumnSpacing);
    return column;
}

TextLabel& AddResultHeading(SceneObject& column, float height, const Lettering& lettering, std::string_view text)
{
    // Under the heading is room for the rule, whose middle lies a little above the block's bottom.
    constexpr float RuleRoom = 32;
    constexpr float RuleLift = 12;
    // For a height of 110 the block is 142 high. The heading is centred at 16, so its top meets
    // the block's at 71; the rule lies at -59, which is 12 above the bottom at -71.
    const float blockHeight = height + RuleRoom;
    SceneObject& block = AddBox(column, "Top", Centered({0, 0}, {660, blockHeight}));
    AddPicture(block, "Rule", "ui/divider", Vector2(0, RuleLift - blockHeight / 2));
    return AddLabel(block, "Heading", Centered({0, RuleRoom / 2}, {660, height}), lettering, text);
}

void AddRunResult(const Sheet& sheet, RunResultModal& dialog, SceneObject& column)
{
    // The title hangs a little into the value's box, whose digits leave its top empty.
    constexpr Vector2 TitleSize{400, 44};
    constexpr Vector2 ValueSize{600, 110};
    // 44 + 110 - 7 = 147, where 7 is the overlap. The title is centred at 51.5 and reaches down to
    // 29.5; the value is centred at -18.5 and reaches up to 36.5.
    constexpr float Height = TitleSize.y + ValueSize.y - 7;
    SceneObject& score = AddBox(column, "Result", Centered({0, 0}, {ValueSize.x, Height}));
    AddLabel(score, "ScoreTitle", Centered({0, (Height - TitleSize.y) / 2}, TitleSize),
             Lettering::Plain(32, Palette::MutedText), Texts::Tags::Score);
    dialog.ScoreValueText =
        AddLabel(score, "Score", Centered({0, (ValueSize.y - Height) / 2}, ValueSize), Lettering::Heading(92));
    dialog.SaveScoreInput = AddNameEntry(column);

    SceneObject& remark =
        AddLabel(column, "Remark", Centered({0, 0}, {560, 100}), Lettering::Paragraph(30, Palette::MutedText),
                 "Hit three or more aliens with one shot for a bonus, and climb the leaderboard.")
            .Owner();
    // Hides the remark while the name entry runs, so that the column does not show both. The check
    // is made when the entrance plays, so dialog.SaveScoreInput has to be set by then, and the
    // remark and dialog, held by reference, have to outlive the entrance.
    sheet.entrance.At(0, [&remark, &dialog](SceneObject&) { remark.SetActive(!dialog.SaveScoreInput->IsRunning()); });
}

} // namespace Ravelmor::Content
