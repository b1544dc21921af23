/*
 * Builds the planet and the clips for its arrival, hits, departure and destruction. The collider
 * sits on the root, while everything visible hangs under the child "body", which the clips move
 * and fade. The clips find their targets by path, so renaming a child means changing them too. An
 * Animator ties them to named states; the arrival and the hit lead back to rest, and the other
 * clips name no state to follow.
 */
#include "content/Field/Homeworld.h"

#include "Scripts/Game/Planet.h"
#include "content/Field/Effects.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/Animator.h"
#include "platform/Physics/CircleCollider.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor::Content
{

namespace
{

constexpr float PlanetRadius = 125;
// An offset from the planet's own place. The away, rising and leaving clips share it, so the
// planet rises from just where it was waiting.
constexpr Vector2 BelowTheScreen{0, -360};

AnimationClip& PlanetAway()
{
    return AnimationClip::Create("planet away").Animate("body", Animated::Offset(), {{0, BelowTheScreen}});
}

AnimationClip& PlanetRises()
{
    return AnimationClip::Create("planet rises")
        .Animate("body", Animated::Offset(), {{0, BelowTheScreen}, {1.1F, {0, 0}, Easing::CubicOut}});
}

AnimationClip& PlanetFlinches()
{
    // White is the globe's natural tint and the halo ends fully transparent, so the clip leaves
    // both as they are at rest. The globe is knocked down by 14 and springs back.
    return AnimationClip::Create("planet flinches")
        .Animate("body/globe", Animated::Tint(), {{0, Rgb(0xFF5048)}, {0.45F, Palette::White}})
        .Animate("body/halo", Animated::Tint(), {{0, Palette::Danger}, {0.5F, Palette::Faded(Palette::Danger, 0)}})
        .Animate("body/globe", Animated::Offset(), {{0, {0, -14}}, {0.5F, {0, 0}, Easing::ElasticOut}});
}

/// A pulse of relief, and on to the next one.
AnimationClip& PlanetLeaves()
{
    return AnimationClip::Create("planet leaves")
        .Animate("body/halo", Animated::Tint(), {{0, Palette::Cyan}, {0.8F, Palette::Faded(Palette::Cyan, 0)}})
        .Animate("body/halo", Animated::Scale(), {{0, 0.9F}, {0.8F, 1.9F, Easing::CubicOut}})
        .Animate("body", Animated::Offset(), {{0.5F, {0, 0}}, {1.5F, BelowTheScreen, Easing::BackIn}});
}

/// It heats up under a chain of blasts and bursts, leaving a moment before the dialog comes.
AnimationClip& PlanetBursts(float explodingDuration)
{
    // With a duration of 3 the burst comes at 2.1: the globe reddens until 1.05, whitens until
    // 2.1, then swells and is gone by 2.25, which leaves 0.75 of empty sky.
    const float burst = explodingDuration * 0.7F;
    // The clip's event holds this Ref by value, which keeps the Template alive for as long as the
    // event exists.
    const Ref<Template> blasts = Effects::Cataclysm(Palette::Fire, PlanetRadius, burst);
    return AnimationClip::Create("planet bursts")
        .Animate("body/globe", Animated::Tint(), {{0, Palette::White}, {burst / 2, Rgb(0xFF7040)}})
        .Animate("body/globe", Animated::Flash(), {{burst / 2, 0}, {burst, 1, Easing::CubicIn}})
        .Animate("body/globe", Animated::Scale(), {{0, 1}, {burst, 0.9F}, {burst + 0.15F, 1.4F}})
        .Animate("body", Animated::GroupAlpha(), {{burst, 1}, {burst + 0.15F, 0}})
        .At(0, [blasts](SceneObject& planet) { Effects::PlayAt(*blasts, planet); });
}

} // namespace

void BuildPlanet(SceneObject& root)
{
    const DataNode data = DataFile::Load("Data/planet");
    // The tuning has to be read before the states are added, because the destroy clip takes its
    // length from ExplodingDuration.
    auto& planet = AddTuned<Planet>(root, data["Planet"]);
    root.Add<CircleCollider>().SetRadius(PlanetRadius);

    SceneObject& body = root.CreateChild("body");
    // Lets the burst fade the globe, halo and health bar together through one group alpha.
    body.Add<CanvasGroup>();
    planet.PlanetImage = AddSprite(body, "globe", "planets/planet1", Depth::Planet);
    planet.PlanetImage->Owner().Add<LayoutRect>();
    // Starts with zero alpha, so it stays unseen until a clip tints it.
    AddLight(body, "halo", "effects/ring", Palette::Faded(Palette::Cyan, 0), Vector2(PlanetRadius * 2.4F),
             Depth::Planet);
    AddHealthBar(body, -PlanetRadius - 22, data["HealthBar"]);

    root.Add<Animator>()
        .AddState("away", PlanetAway())
        .AddRestState("idle")
        .AddState("start", PlanetRises(), "idle")
        .AddState("hit", PlanetFlinches(), "idle")
        .AddState("end", PlanetLeaves())
        .AddState("destroy", PlanetBursts(planet.ExplodingDuration()));
}

} // namespace Ravelmor::Content
