/*
 * Builds the score panel: a stage label with its progress bar, a row of score digits, a high score
 * cue and a template for bonus pop-ups, all handed to one GameInfo component. The clips find child
 * objects by name, so a child renamed here must be renamed in its clip as well. The animators of
 * the digits and the cue wait in a rest state and return to it after their clip. Pop-ups are not
 * built with the panel, which only stores the template made from BuildPopUp.
 */
#include "Scripts/GUI/BonusInfo.h"
#include "Scripts/GUI/GameInfo.h"
#include "Scripts/GUI/ScoreDigit.h"
#include "Scripts/SceneObjects/AutoDestroy.h"
#include "content/Interface/Hud/Overlays.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/Animator.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Core/Application.h"
#include "platform/Scene/Template.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/GridLayout.h"

namespace Ravelmor::Content
{

namespace
{

constexpr Vector2 DigitSize{40, 64};
constexpr int DigitCount = 6;
// Seconds a pop-up lives. The rise clip finishes fading at this time and AutoDestroy uses the same
// value, so the object goes just as it has become invisible.
constexpr float PopUpLife = 1.25F;

/// The old digit rolls up and away as the new one rolls in from below.
void BuildDigitSwap(AnimationClip& clip)
{
    // The old digit has faded by 0.154 s and the new one is opaque from 0.132 s, so both have
    // settled their alpha before the movement ends at 0.22 s. The event comes at that end, when
    // the new digit is in place.
    constexpr float Length = 0.22F;
    clip.Animate("Old", Animated::Offset(), {{0, {0, 0}}, {Length, {0, 30}, Easing::CubicOut}})
        .Animate("Old", Animated::Alpha(), {{0, 1}, {Length * 0.7F, 0}})
        .Animate("New", Animated::Offset(), {{0, {0, -30}}, {Length, {0, 0}, Easing::BackOut}})
        .Animate("New", Animated::Alpha(), {{0, 0}, {Length * 0.6F, 1}})
        .At(Length, &ScoreDigit::OnUpdateAnimationEndEvent);
}

void AddDigit(SceneObject& row)
{
    SceneObject& place = AddBox(row, "Digit", {});
    auto& digit = place.Add<ScoreDigit>();
    // Both labels lie on the same spot and begin with the same "0". The swap clip looks them up as
    // "New" and "Old".
    digit.NewDigitText = AddLabel(place, "New", Centered({0, 0}, {80, 80}), Lettering::Heading(56), "0");
    digit.OldDigitText = AddLabel(place, "Old", Centered({0, 0}, {80, 80}), Lettering::Heading(56), "0");

    // At rest the new digit alone shows, so a roll that is cut short by the HUD being hidden still ends right.
    digit.OldDigitText->SetAlpha(0);
    digit.Animator = place.Add<Animator>().AddRestState("idle").AddState(
        "swap", AnimationClip::Shared("swap", BuildDigitSwap), "idle");
}

GridLayout& AddDigits(SceneObject& panel)
{
    // Six cells of 40 by 64 make a row of 240 by 64, so the box follows when the number or size of
    // the digits changes.
    const Vector2 size{DigitSize.x * DigitCount, DigitSize.y};
    auto& grid = AddBox(panel, "Score", RectLayout::At(Anchor::Top, {0, -58}, size)).Add<GridLayout>();
    grid.SetRowCount(1);
    grid.SetCellSize(DigitSize);
    for (int place = 0; place < DigitCount; ++place)
        AddDigit(grid.Owner());
    return grid;
}

Animator& AddHiScoreCue(SceneObject& panel)
{
    SceneObject& cue = AddBox(panel, "HiScore", RectLayout::At(Anchor::Top, {0, -118}, {320, 44}));
    // Keeps the cue invisible until its clip raises the alpha. The clip also ends at zero, so the
    // cue is hidden again when it returns to rest.
    cue.Add<CanvasGroup>().SetAlpha(0);
    AddPicture(cue, "Trophy", "ui/iconTrophy", Centered({-122, 0}, {42, 42}));
    AddLabel(cue, "Text", Centered({24, 0}, {240, 44}), Lettering::Floating(30, Palette::Gold), "New high score!");

    // Fades in by 0.15 s, holds until 2.8 s and is gone at 3.3 s, while the scale springs from 0.3
    // to full size during the first 0.9 s.
    AnimationClip& cheer = AnimationClip::Create("hiScore")
                               .Animate(Animated::GroupAlpha(), {{0, 0}, {0.15F, 1}, {2.8F, 1}, {3.3F, 0}})
                               .Animate(Animated::Scale(), {{0, 0.3F}, {0.9F, 1, Easing::ElasticOut}});
    return cue.Add<Animator>().AddRestState("hiScoreStart").AddState("hiScore", cheer, "hiScoreStart");
}

/// Kills at the very edge would leave half of the text off the screen.
void KeepPopUpOnScreen(SceneObject& popUp)
{
    constexpr Vector2 Margin{110, 260};
    // With a screen size of 720 by 1280, x stays within 110 to 610 and y within 260 to 1020. The
    // screen must be at least 220 by 520, since glm::clamp needs a lower bound that does not
    // exceed the upper one.
    popUp.SetLocalPosition(
        glm::clamp(Vector2(popUp.LocalPosition()), Margin, Application::Current().ScreenSize() - Margin));
}

void BuildPopUpRise(AnimationClip& clip)
{
    // The tracks move only the text inside the pop-up, while the event at time 0 moves the pop-up
    // itself, so the two do not overwrite each other. The fade runs from 0.9 s to 1.25 s.
    clip.Animate("Text", Animated::Scale(), {{0, 0.4F}, {0.22F, 1, Easing::BackOut}})
        .Animate("Text", Animated::Offset(), {{0, {0, 20}}, {PopUpLife, {0, 90}, Easing::QuadraticOut}})
        .Animate(Animated::GroupAlpha(), {{PopUpLife - 0.35F, 1}, {PopUpLife, 0}})
        .At(0, KeepPopUpOnScreen);
}

void BuildPopUp(SceneObject& root)
{
    // The rise clip fades the pop-up through this group.
    root.Add<CanvasGroup>();
    root.Add<BonusInfo>().BonusText = AddLabel(root, "Text", Centered({0, 0}, {600, 120}), Lettering::Floating(42));
    root.Add<ClipPlayer>().AddClip(AnimationClip::Shared("pop-up", BuildPopUpRise)).PlayOnEnable();
    root.Add<AutoDestroy>().TimeToLive = PopUpLife;
}

} // namespace

GameInfo& AddScorePanel(SceneObject& hud)
{
    SceneObject& panel = AddBox(hud, "ScorePanel", RectLayout::Stretched());
    panel.Add<CanvasGroup>();
    auto& info = panel.Add<GameInfo>();

    info.StageText = AddLabel(panel, "Stage", RectLayout::At(Anchor::TopLeft, {108, -44}, {160, 44}),
                              Lettering::Floating(32, Palette::Ice, TextAlign::Left));
    Image& track = AddBar(panel, "Track", Palette::Faded(Palette::MutedText, 0.3F),
                          RectLayout::At(Anchor::TopLeft, {108, -78}, {160, 14}));
    // Stretched over the track as its child, so the fill amount reads as a share of the track's
    // length.
    info.StageProgressImage = AddBar(track.Owner(), "Progress", Palette::Cyan, RectLayout::Stretched());
    info.StageProgressImage->SetFillAmount(0);

    info.ScoreLayoutGroup = AddDigits(panel);
    info.HiScoreAnimator = AddHiScoreCue(panel);
    info.BonusInfoTemplate = Template::Create("BonusPopUp", BuildPopUp);
    return info;
}

} // namespace Ravelmor::Content
