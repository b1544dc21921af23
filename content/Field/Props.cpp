/*
 * Holds the building blocks for things on the field: sprites, lights, rays, particles, health bars
 * and clips that start by themselves. Most helpers add a component, set its look and depth, and
 * return it so that the caller can go on adjusting it. SharedTemplate keeps one Template for each
 * name, so costly parts are described once and reused.
 */
#include "content/Field/Props.h"

#include "Scripts/GUI/HealthBar.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Core/PerEngine.h"
#include "platform/UI/LayoutRect.h"

#include <map>

namespace Ravelmor::Content
{

namespace
{

/// The shared Templates of one engine.
struct TemplateShelf
{
    std::map<std::string, Ref<Template>> byName;
};

} // namespace

void SetDepth(Visual& visual, Depth depth)
{
    // The order of the enumerators is the drawing order itself, so a new Depth has to be put in
    // its right place among them.
    visual.SetSortingOrder(static_cast<int>(depth));
}

Image& AddSprite(SceneObject& parent, std::string name, std::string_view sprite, Depth depth, Vector2 position)
{
    auto& image = parent.CreateChild(std::move(name)).Add<Image>(Sprite::Find(sprite));
    image.Owner().SetLocalPosition(position);
    SetDepth(image, depth);
    return image;
}

Image& AddLight(SceneObject& parent, std::string name, std::string_view sprite, Color color, Vector2 size, Depth depth)
{
    Image& light = AddSprite(parent, std::move(name), sprite, depth);
    light.Owner().Add<LayoutRect>().SetSizeDelta(size);
    light.SetColor(color);
    // Additive light can only brighten what is behind it, so a dark colour shows faintly and black
    // not at all.
    light.SetBlend(Blend::Additive);
    return light;
}

LineRenderer& AddRay(SceneObject& object, float width, const Gradient& gradient, Depth depth)
{
    auto& line = object.Add<LineRenderer>();
    line.SetSprite(Sprite::Find("weapons/beam"));
    line.SetWidth(width);
    line.SetGradient(gradient);
    line.SetBlend(Blend::Additive);
    SetDepth(line, depth);
    return line;
}

AnimatedProperty<float> RayWidth()
{
    // Kept apart from the width itself, so one shared clip suits lines of different widths: a
    // factor of 0.5 makes a line of 64 draw at 32.
    return AnimatedProperty<float>::Of<LineRenderer>(&LineRenderer::WidthMultiplier, &LineRenderer::SetWidthMultiplier);
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings, Depth depth)
{
    auto& particles = parent.CreateChild(std::move(name)).Add<ParticleSystem>(std::move(settings));
    SetDepth(particles, depth);
    return particles;
}

Gradient FadeOut(Color color)
{
    return Gradient::Between(color, Palette::Faded(color, 0));
}

void PlayOnEnable(SceneObject& object, const std::string& clipName, const std::function<void(AnimationClip&)>& build)
{
    // Every object gets its own player, while the clip goes by its name. Two different clips must
    // therefore not use the same name.
    object.Add<ClipPlayer>().AddClip(AnimationClip::Shared(clipName, build)).PlayOnEnable();
}

void AddHealthBar(SceneObject& owner, float y, const DataNode& data)
{
    SceneObject& track = owner.CreateChild("healthBar");
    track.Add<LayoutRect>();
    track.SetLocalPosition(Vector2(0, y));
    auto& rail = track.Add<Image>();
    rail.SetColor(Palette::Faded(Palette::MutedText, 0.55F));
    SetDepth(rail, Depth::Gauge);

    auto& bar = AddTuned<HealthBar>(track, data);
    bar.Image = AddSprite(track, "fill", "ui/bar", Depth::Gauge);
    // The 7 at each edge are kept unstretched, so the ends of the bar hold their shape at any
    // length.
    bar.Image->SetBorders(SliceBorders::All(7));
    // Anchor and pivot both lie at the middle of the left edge, so a change of width moves only
    // the right end.
    bar.BarRect = bar.Image->Owner().Add<LayoutRect>().Place(
        {.anchorMin = {0, 0.5F}, .anchorMax = {0, 0.5F}, .pivot = {0, 0.5F}});
    // Between the keys the colours blend: 0.375 lies halfway from Danger to Gold. Up to 0.2 it is
    // plain Danger, and from 0.9 plain Green.
    bar.ColorGradient = {{0.2F, Palette::Danger}, {0.55F, Palette::Gold}, {0.9F, Palette::Green}};
}

Template& SharedTemplate(const std::string& name, const Template::Builder& build)
{
    // The lookup inserts an empty Ref for a new name, which the next lines fill. References into a
    // std::map survive later insertions, so `shared` stays good even if the map grows meanwhile.
    // For a known name `build` is ignored.
    Ref<Template>& shared = PerEngine<TemplateShelf>().byName[name];
    if (!shared)
        shared = Template::Create(name, build);
    return *shared;
}

} // namespace Ravelmor::Content
