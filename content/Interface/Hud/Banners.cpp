/*
 * Builds two banners, the stage announcement and the boss warning. Each is an overlay with a child
 * named "Band" that holds a label named "Text"; the clips find both by path, so a renamed object
 * needs its paths changed too. The stage banner has one clip that ends by switching the overlay
 * off. The boss warning has an animator with separate states for opening and closing, whose clips
 * call back into BossInfo.
 */
#include "Scripts/GUI/OverlayAndModal/BossInfo.h"
#include "Scripts/GUI/OverlayAndModal/StageInfo.h"
#include "content/Interface/Hud/Overlays.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/Animator.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/UI/CanvasGroup.h"

namespace Ravelmor::Content
{

namespace
{

/// A dark band across the screen, below where the aliens arrive.
SceneObject& AddBannerBand(SceneObject& overlay, float height, Color color)
{
    // The clips fade the overlay as a whole through this group.
    overlay.Add<CanvasGroup>();
    auto& band = AddBox(overlay, "Band", Band(Anchor::Center, -70, height)).Add<Image>();
    band.SetColor(color);
    return band.Owner();
}

AnimationClip& StageBannerClip()
{
    constexpr float Leave = 1.5F;
    constexpr float End = 1.85F;
    // The text rushes in by 0.4, drifts 24 units until 1.5, then rushes out while the overlay
    // fades. Switching off waits for the last keys at 1.85, or the exit would be cut short.
    return AnimationClip::Create("stage banner")
        .Animate(Animated::GroupAlpha(), {{0, 0}, {0.2F, 1}, {Leave, 1}, {End, 0}})
        .Animate("Band", Animated::Stretch(), {{0, {1, 0.1F}}, {0.3F, {1, 1}, Easing::CubicOut}})
        .Animate(
            "Band/Text", Animated::Offset(),
            {{0, {-420, 0}}, {0.4F, {-12, 0}, Easing::CubicOut}, {Leave, {12, 0}}, {End, {420, 0}, Easing::CubicIn}})
        .At(End, [](SceneObject& banner) { banner.Get<StageInfo>().SetActive(false); });
}

void AddHazardTape(SceneObject& band, float y, float direction)
{
    constexpr float StripePeriod = 48;
    SceneObject& tape = AddPicture(band, "Tape", "ui/warningStripes", Centered({0, y}, {1056, 36})).Owner();
    // Half the distance of one scroll. The stripe period of 48, stretched by 1056 / 960, is 52.8,
    // so the tape moves from -26.4 to 26.4: exactly one period, which hides the jump back when the
    // clip loops. A direction of -1 swaps the two ends.
    const Vector2 reach{direction * StripePeriod * 1056 / 960 / 2, 0};
    AnimationClip& scroll = AnimationClip::Create("tape").Animate(Animated::Offset(), {{0, -reach}, {0.4F, reach}});
    tape.Add<ClipPlayer>().AddClip(scroll.Loop()).PlayOnEnable();
}

AnimationClip& BossWarningOpens()
{
    // Typing starts at 0.3, once the band has opened fully, so that no letters appear in a band
    // that is still stretching.
    return AnimationClip::Create("boss warning opens")
        .Animate(Animated::GroupAlpha(), {{0, 0}, {0.15F, 1}})
        .Animate("Band", Animated::Stretch(), {{0, {1, 0}}, {0.3F, {1, 1}, Easing::BackOut}})
        .At(0.3F, &BossInfo::StartTypingEvent);
}

AnimationClip& BossWarningCloses()
{
    // The text dips to 0.3 twice and is back at full by 0.6. The band holds until 0.8 and is shut
    // at 1.05, and only then does BossInfo hear that it has closed.
    return AnimationClip::Create("boss warning closes")
        .Animate("Band/Text", Animated::Alpha(), {{0, 1}, {0.15F, 0.3F}, {0.3F, 1}, {0.45F, 0.3F}, {0.6F, 1}})
        .Animate("Band", Animated::Stretch(), {{0.8F, {1, 1}}, {1.05F, {1, 0}, Easing::CubicIn}})
        .At(1.05F, &BossInfo::OnBossInfoClosedEvent);
}

} // namespace

void AddStageBanner(SceneObject& overlays)
{
    auto& banner = AddOverlay<StageInfo>(overlays, "StageBanner");
    SceneObject& band = AddBannerBand(banner.Owner(), 140, Palette::Faded(Palette::Night, 0.55F));
    AddPicture(band, "Upper", "ui/divider", Band(Anchor::Top, 0, 8));
    AddPicture(band, "Lower", "ui/divider", Band(Anchor::Bottom, 0, 8));
    banner.StageInfoText = AddLabel(band, "Text", Centered({0, 0}, {600, 120}), Lettering::Heading(84));
    banner.StageInfoAnimation = banner.Owner().Add<ClipPlayer>().AddClip(StageBannerClip());
}

void AddBossWarning(SceneObject& overlays)
{
    auto& warning = AddOverlay<BossInfo>(overlays, "BossWarning");
    SceneObject& band = AddBannerBand(warning.Owner(), 220, Rgb(0x300410, 0.6F));
    // Half the band's height of 220, so the tapes are centred on its upper and lower edges; they
    // scroll in opposite directions.
    AddHazardTape(band, 110, 1);
    AddHazardTape(band, -110, -1);

    Lettering lettering = Lettering::Heading(64, Palette::Danger);
    // Aligned to the top, the first line stays where it is while typing adds lines below it.
    lettering.style.verticalAlign = VerticalAlign::Top;
    warning.Text = AddLabel(band, "Text", Centered({0, -3}, {640, 160}), lettering);
    warning.Animator = warning.Owner()
                           .Add<Animator>()
                           .AddRestState("idle")
                           .AddState("open", BossWarningOpens())
                           .AddState("close", BossWarningCloses());
}

} // namespace Ravelmor::Content
