/*
 * Builds the page shown after a stage, where a reward card and a trophy share one spot. Both are
 * built under the content; when the entrance starts, `CompleteReward` looks at what the page has
 * set and decides whether the trophy is seen, and after the entrance delay the page gets
 * `OnScreenAppearEvent`. The page must therefore have set the reward's icon and alpha by the time
 * the entrance begins. Children are looked up by name, so "Trophy", "Guide" and "Halo" have to
 * match the names given in the builders.
 */
#include "Scripts/GUI/Screens/StageCompleteScreen.h"
#include "content/Interface/Pages/Pages.h"
#include "content/Interface/Pages/WeaponGuide.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "platform/UI/CanvasGroup.h"

#include <fmt/core.h>

namespace Ravelmor::Content
{

namespace
{

// The delay also times `OnScreenAppearEvent` and the saved notice, so both follow when it changes.
constexpr Entrance StageCompleteEntrance{.shade = 0.55F, .delay = 0.9F, .guard = 0.35F};

/// The page only sets the card's icon and alpha; the words follow from the icon, and the trophy stands in for the card.
void CompleteReward(SceneObject& sheet)
{
    const auto& page = sheet.Get<StageCompleteScreen>();
    const SceneObject& card = page.RewardWeaponCanvasGroup->Owner();
    // Only an alpha of exactly 0 counts as no reward: a card at 0.01 would already hide the
    // trophy.
    card.Parent()->FindChild("Trophy")->SetActive(page.RewardWeaponCanvasGroup->Alpha() == 0);
    // Without a match the text keeps the words it had, so a reward's icon needs an entry in
    // `WeaponGuides`.
    for (const WeaponGuide& guide : WeaponGuides)
        if (page.RewardWeaponIconImage->Sprite()->Name() == guide.icon)
            card.FindChild("Guide")->Get<TextLabel>().SetText(fmt::format("{}. {}", guide.name, guide.text));
}

void AddTrophy(SceneObject& content)
{
    SceneObject& trophy = AddBox(content, "Trophy", Centered({0, 95}, {0, 0}));
    Image& shine = AddPicture(trophy, "Shine", "effects/glow", Centered({0, 0}, {520, 520}));
    shine.SetColor(Palette::Faded(Palette::Fire, 0.5F));
    shine.SetBlend(Blend::Additive);
    AddPicture(trophy, "Cup", "ui/iconTrophy", Centered({0, 0}, {200, 200}));
    // At 14 a second and lives of 1 to 1.6 seconds, about 14 to 22 glints are alive at once. Their
    // size starts and ends at 0, so they do not pop in or out.
    trophy.CreateChild("Glints").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Find("effects/star"),
                                                                      .rate = 14,
                                                                      .looping = true,
                                                                      .shape = EmitterShape::Ring(90),
                                                                      .spread = 30,
                                                                      .outward = true,
                                                                      .lifetime = {1, 1.6F},
                                                                      .speed = {30, 70},
                                                                      .size = {16, 36},
                                                                      .sizeOverLife = {0, 1, 0},
                                                                      .colorOverLife = {{0, Palette::Gold}}});
}

void AddRewardCard(SceneObject& content, StageCompleteScreen& page)
{
    SceneObject& card = AddPlate(content, "Reward", "ui/panel", Centered({0, 95}, {600, 340})).Owner();
    // The group's alpha covers the card with its contents, and is what `CompleteReward` tests.
    page.RewardWeaponCanvasGroup = card.Add<CanvasGroup>();
    AddPicture(card, "Halo", "weapons/buttonHighlight", Centered({-150, 62}, {176, 176}));
    page.RewardWeaponIconImage = AddPicture(card, "Icon", "weapons/iconLaser", Centered({-150, 62}, {140, 140}));
    page.NewWeaponAvailableText =
        AddLabel(card, "Text", Centered({105, 62}, {290, 130}), Lettering::Plain(42, Palette::Gold, TextAlign::Left));
    AddLabel(card, "Guide", Centered({0, -88}, {530, 112}), Lettering::Paragraph(28));

    // A full turn in 5 seconds ends where it began, so the loop shows no seam.
    AnimationClip& shine =
        AnimationClip::Create("reward shine").Animate("Halo", Animated::Rotation(), {{0, 0}, {5, -360}});
    card.Add<ClipPlayer>().AddClip(shine.Loop()).PlayOnEnable();
}

void AddSavedNotice(SceneObject& content, StageCompleteScreen& page)
{
    SceneObject& notice = AddBox(content, "Saved", Centered({0, -385}, {260, 60}));
    // Lets the clip below fade the icon and the text as one through `GroupAlpha`.
    notice.Add<CanvasGroup>();
    AddPicture(notice, "Icon", "ui/iconSaved", Centered({-95, 0}, {52, 52}));
    AddLabel(notice, "Text", Centered({40, 0}, {190, 50}), Lettering::Floating(30, Palette::Ice, TextAlign::Left),
             "Game saved");

    // With a delay of 0.9 the notice starts at 1.3, is opaque at 1.5 and settles at full size at
    // 1.7, after overshooting it slightly.
    const float start = StageCompleteEntrance.delay + 0.4F;
    AnimationClip& appear = AnimationClip::Create("game saved")
                                .Animate(Animated::GroupAlpha(), {{start, 0}, {start + 0.2F, 1}})
                                .Animate(Animated::Scale(), {{start, 0.5F}, {start + 0.4F, 1, Easing::BackOut}});
    page.GameSavedInfo = notice;
    // Not set to play on enable, unlike the card's shine: the page is handed the clip instead.
    page.GameSavedInfoAnimation = notice.Add<ClipPlayer>().AddClip(appear);
}

} // namespace

void AddStageCompletePage(SceneObject& screens)
{
    const Sheet sheet = AddSheet(screens, "StageComplete", StageCompleteEntrance);
    auto& page = sheet.root.Add<StageCompleteScreen>();
    sheet.entrance.At(0, CompleteReward).At(StageCompleteEntrance.delay, &StageCompleteScreen::OnScreenAppearEvent);

    page.StageCompleteText = AddLabel(sheet.content, "Heading", Centered({0, 410}, {660, 170}), Lettering::Heading(62));
    AddPicture(sheet.content, "Rule", "ui/divider", Vector2(0, 305));
    AddTrophy(sheet.content);
    AddRewardCard(sheet.content, page);
    AddSavedNotice(sheet.content, page);

    const CaptionedButton next = AddButton(sheet.content, "Next", Centered({0, -160}, ButtonSize), ButtonKind::Primary);
    next.button.Clicked.Subscribe(&page, &StageCompleteScreen::OnNextStageClick);
    page.NextStageText = next.caption;
    AddButton(sheet.content, "Main Menu", Centered({0, -275}, ButtonSize))
        .button.Clicked.Subscribe(&page, &StageCompleteScreen::OnMainMenuClick);
}

} // namespace Ravelmor::Content
