/*
 * Builds the title screen, whose whole course is a single clip. `TitleClip` addresses the logo,
 * its sparks and the motto by paths from the content object that plays it, so those names have to
 * match the objects built here and in `AddLogo`. The clip calls `OnAnimationStartEvent` at 0 and
 * `OnAnimationEndEvent` at 2.9, while a touch anywhere calls `OnScreenClick`.
 */
#include "Scripts/GUI/Screens/TitleScreen.h"
#include "content/Interface/Pages/Pages.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Graphics/Particles/ParticleSystem.h"

namespace Ravelmor::Content
{

namespace
{

/// The stroke cuts across the screen, the name strikes on the sound's chord, and both rise to their place in the menu.
AnimationClip& TitleClip()
{
    // Times within the clip. The slash fills from 0.2 to 0.63, the name fades in from 0.51 to
    // 0.63, and the motto is gone by 2.45, early in the logo's rise.
    constexpr float Strike = 0.63F;
    constexpr float Rise = 2.3F;
    constexpr float End = 2.9F;

    // The logo is laid out at its final height of 410; the offset of -320 holds it at 90 until the
    // rise.
    return AnimationClip::Create("title")
        .Animate("Logo", Animated::Offset(), {{Rise, {0, -320}}, {End, {0, 0}, Easing::CubicInOut}})
        .Animate("Logo/Slash", Animated::Fill(), {{0.2F, 0}, {Strike, 1, Easing::CubicIn}})
        .Animate("Logo/Name", Animated::Alpha(), {{Strike - 0.12F, 0}, {Strike, 1}})
        .Animate("Logo/Name", Animated::Scale(), {{Strike - 0.12F, 1.6F}, {Strike, 1, Easing::QuadraticIn}})
        .Animate("Logo/Name", Animated::Flash(), {{Strike, 1}, {Strike + 0.7F, 0, Easing::QuadraticOut}})
        .Animate("Logo/Sparks", Animated::Active(), {{0, false}, {Strike, true}})
        .Animate("Motto", Animated::Alpha(), {{1, 0}, {1.4F, 1}, {Rise - 0.1F, 1}, {Rise + 0.15F, 0}})
        .At(0, &TitleScreen::OnAnimationStartEvent)
        .At(End, &TitleScreen::OnAnimationEndEvent);
}

// One burst, not a stream. The clip keeps the object inactive until 0.63, so the sparks come with
// the strike.
ParticleSettings TitleSparks()
{
    return {.sprite = Sprite::Find("effects/spark"),
            .burst = 70,
            .shape = EmitterShape::Box({560, 60}),
            .lifetime = {0.5F, 1.3F},
            .speed = {120, 620},
            .drag = 2.5F,
            .size = {5, 10},
            .aspect = 4,
            .colorOverLife = Gradient::Between(Palette::Ice, Palette::Faded(Palette::Cyan, 0)),
            .alignToVelocity = true};
}

} // namespace

void AddTitlePage(SceneObject& screens)
{
    const Sheet sheet = AddSheet(screens, "Title");
    auto& page = sheet.root.Add<TitleScreen>();

    AddLogo(sheet.content).CreateChild("Sparks").Add<ParticleSystem>(TitleSparks());
    Lettering motto = Lettering::Floating(28, Palette::Ice);
    motto.style.letterSpacing = 7;
    AddLabel(sheet.content, "Motto", Centered({0, -90}, {680, 50}), motto, "DEFEND THE PLANETS");
    page.TitleLogoAnimation = sheet.content.Add<ClipPlayer>().AddClip(TitleClip());

    // Covers the whole root and not just the content. Alpha 0 keeps it unseen while it still takes
    // touches.
    auto& anywhere = AddBox(sheet.root, "Skip", RectLayout::Stretched()).Add<Image>();
    anywhere.SetAlpha(0);
    anywhere.SetTakesTouches(true);
    anywhere.Owner().Add<Button>().Clicked.Subscribe(&page, &TitleScreen::OnScreenClick);
}

} // namespace Ravelmor::Content
