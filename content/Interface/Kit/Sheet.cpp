/*
 * Builds the frame that pages and dialogs share: an inactive root, an optional shade, a content
 * box and the clip that brings them in. AddSheet returns the root, the content and the clip, so
 * that a caller can fill the sheet and extend its entrance. The clip refers to the children as
 * "Shade" and "Content", and these names must stay in step with AddSheet.
 */
#include "content/Interface/Kit/Sheet.h"

#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/UI/CanvasGroup.h"

namespace Ravelmor::Content
{

namespace
{

AnimationClip& EntranceClip(const std::string& name, const Entrance& entrance)
{
    const float start = entrance.delay;
    AnimationClip& clip = AnimationClip::Create(name + " entrance");
    clip.Animate("Content", Animated::GroupAlpha(), {{start, 0}, {start + 0.22F, 1, Easing::QuadraticOut}})
        .Animate("Content", Animated::Offset(), {{start, {0, -44}}, {start + 0.32F, {0, 0}, Easing::CubicOut}});
    // AddSheet creates the shade under the same condition, so the clip names it only when it
    // exists.
    if (entrance.shade > 0)
        clip.Animate("Shade", Animated::Alpha(), {{start, 0}, {start + 0.22F, entrance.shade}});
    if (entrance.guard > 0)
    {
        const auto takesTouches =
            AnimatedProperty<bool>::Of<CanvasGroup>(&CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
        // Touches are refused from time 0, not from the start of the fade. With a delay of 1 and a
        // guard of 0.5 they are taken from 1.5 s on.
        clip.Animate("Content", takesTouches, {{0, false}, {start + entrance.guard, true}});
    }
    return clip;
}

} // namespace

Sheet AddSheet(SceneObject& parent, const std::string& name, const Entrance& entrance)
{
    SceneObject& root = AddBox(parent, name, RectLayout::Stretched());
    root.SetActive(false);
    if (entrance.shade > 0)
    {
        auto& shade = AddBox(root, "Shade", RectLayout::Stretched()).Add<Image>();
        shade.SetColor(Palette::Faded(Palette::Night, entrance.shade));
        // The shade lies beside the content, not inside its group, so it goes on blocking touches
        // while the guard makes the content ignore them.
        shade.SetTakesTouches(true);
    }
    SceneObject& content = AddBox(root, "Content", Centered({0, 0}, {720, 1280}));
    content.Add<CanvasGroup>();

    AnimationClip& clip = EntranceClip(name, entrance);
    // Real time lets the entrance play even when game time is slowed or stopped.
    root.Add<ClipPlayer>().AddClip(clip).PlayOnEnable().UseRealTime();
    return {root, content, clip};
}

TextLabel& AddHeading(SceneObject& parent, float y, std::string_view text, Color glow)
{
    AddPicture(parent, "Rule", "ui/divider", Vector2(0, y - 52));
    return AddLabel(parent, "Heading", Centered({0, y}, {540, 80}), Lettering::Heading(56, glow), text);
}

} // namespace Ravelmor::Content
