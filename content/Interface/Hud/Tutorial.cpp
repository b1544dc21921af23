#include "Scripts/GUI/OverlayAndModal/TutorialHand.h"
#include "Scripts/GUI/OverlayAndModal/TutorialStroke.h"
#include "content/Interface/Hud/Overlays.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/UI/CanvasGroup.h"

namespace Ravelmor::Content
{

namespace
{

/// Half the stroke's length: enough to cross the first wave's line of aliens, which only closes up as it comes in.
constexpr float StrokeReach = 270;

/// The finger comes down, draws a stroke through the aliens, lifts and starts over.
AnimationClip& StrokeClip()
{
    constexpr float Down = 0.55F;
    constexpr float Up = 1.45F;
    return AnimationClip::Create("tutorial stroke")
        .Animate(Animated::GroupAlpha(), {{0, 0}, {0.25F, 1}, {Up + 0.3F, 1}, {Up + 0.6F, 0}})
        .Animate("Finger", Animated::Offset(), {{Down, {-StrokeReach, 0}}, {Up, {StrokeReach, 0}, Easing::SineInOut}})
        .Animate("Finger", Animated::Scale(), {{0.2F, 1.2F}, {Down - 0.1F, 1}, {Up, 1}, {Up + 0.25F, 1.2F}})
        .Animate("Finger/Touch", Animated::Alpha(), {{Down - 0.2F, 0}, {Down, 1}, {Up, 1}, {Up + 0.15F, 0}})
        .Animate("Trail", Animated::Fill(), {{Down, 0}, {Up, 1, Easing::SineInOut}})
        .LastFor(2.3F)
        .Loop();
}

} // namespace

void AddTutorialHand(SceneObject& overlays)
{
    SceneObject& root = AddOverlay<TutorialHand>(overlays, "Tutorial").Owner();
    AddLabel(root, "Hint", Centered({0, 330}, {660, 60}), Lettering::Floating(38), "Swipe through the aliens");

    SceneObject& stroke = AddBox(root, "Stroke", Centered({0, 170}, {0, 0}));
    stroke.Add<CanvasGroup>();
    stroke.Add<TutorialStroke>();
    AddPicture(stroke, "Trail", "weapons/beam", Centered({0, 0}, {2 * StrokeReach, 16})).SetColor(Palette::Cyan);

    SceneObject& finger = AddBox(stroke, "Finger", {});
    AddPicture(finger, "Touch", "ui/touchRing").SetColor(Palette::Cyan);
    AddPicture(finger, "Hand", "ui/hand", Vector2(16, -70));
    stroke.Add<ClipPlayer>().AddClip(StrokeClip()).PlayOnEnable();
}

} // namespace Ravelmor::Content
