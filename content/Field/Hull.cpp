/*
 * Gives aliens and bosses their common looks: aura, idling sprite, hit reaction, arrival effect
 * and shield. A hull keeps its idle clip on the sprite and its hit clip on the root, so the two
 * run side by side. A shield carries its picture itself, and its ripple works on that same object.
 * Both reactions throw sparks from a child named "sparks", which has to be there before a hit clip
 * plays.
 */
#include "content/Field/Hull.h"

#include "content/Field/Effects.h"
#include "platform/Animation/Animated.h"
#include "platform/Animation/Animator.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Physics/CircleCollider.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor::Content
{

namespace
{

// Each movement ends in the pose it began with, a full turn included, so the loop shows no seam. A
// new Idle needs a case here, or its clip loops without moving anything.
void BuildIdle(AnimationClip& clip, Idle idle)
{
    constexpr auto Smooth = Easing::SineInOut;
    switch (idle)
    {
    case Idle::Sway:
        clip.Animate(Animated::Rotation(), {{0, -9}, {0.6F, 9, Smooth}, {1.2F, -9, Smooth}});
        break;
    case Idle::Hover:
        clip.Animate(Animated::Offset(), {{0, {0, -4}}, {0.9F, {0, 4}, Smooth}, {1.8F, {0, -4}, Smooth}});
        break;
    case Idle::Pulse:
        clip.Animate(Animated::Stretch(),
                     {{0, {1.05F, 0.95F}}, {0.45F, {0.95F, 1.06F}, Smooth}, {0.9F, {1.05F, 0.95F}, Smooth}});
        break;
    case Idle::Spin:
        clip.Animate(Animated::Rotation(), {{0, 0}, {1.8F, -360}});
        break;
    }
    clip.Loop();
}

void ThrowSparks(SceneObject& object)
{
    // The result of the lookup is used unchecked, so any object that plays one of the hit clips
    // needs AddHitSparks first.
    object.FindChild("sparks")->Get<ParticleSystem>().Play();
}

void AddHitSparks(SceneObject& object, Color color)
{
    ParticleSettings sparks = Effects::Sparks(color, 9, 460);
    // Otherwise the sparks would fly as soon as the object appears.
    sparks.playOnEnable = false;
    AddParticles(object, "sparks", std::move(sparks), Depth::Shield);
}

void BuildHullHit(AnimationClip& clip)
{
    clip.Animate("sprite", Animated::Flash(), {{0.03F, 0.7F}, {0.2F, 0, Easing::QuadraticOut}}).At(0, ThrowSparks);
}

// Without a path, the keys act on the shield's own object, where DressShield puts the picture.
void BuildShieldRipple(AnimationClip& clip)
{
    clip.Animate(Animated::Flash(), {{0, 1}, {0.35F, 0}})
        .Animate(Animated::Scale(), {{0, 1.12F}, {0.45F, 1, Easing::ElasticOut}})
        .At(0, ThrowSparks);
}

} // namespace

void AddHull(Alien& alien, const HullLook& look, Depth depth)
{
    SceneObject& root = alien.Owner();
    // Four times the radius makes the aura twice as wide as the alien. The radius is read here and
    // again for the warp, so it has to be set before this call.
    AddLight(root, "aura", "effects/glow", Palette::Faded(look.accent, 0.4F), Vector2(alien.Radius * 4),
             Depth::BehindBoss);
    SceneObject& sprite = AddSprite(root, "sprite", look.sprite, depth).Owner();
    // The number in the name keeps one clip for each kind of movement: all hulls that hover share
    // "idle 1".
    PlayOnEnable(sprite, "idle " + std::to_string(static_cast<int>(look.idle)),
                 [&](AnimationClip& clip) { BuildIdle(clip, look.idle); });

    AddHitSparks(root, look.accent);
    // One hit clip serves all hulls, since the accent colour lies in the sparks and not in the
    // clip. It drives the flash, which no idle clip touches.
    root.Add<Animator>().AddRestState("idle").AddState("hit", AnimationClip::Shared("hull hit", BuildHullHit), "idle");
    alien.OnSpawnEffectObject = Effects::Warp(look.accent, alien.Radius);
}

void MarkAs(SceneObject& object, const char* tag, const char* layer)
{
    object.SetTag(tag);
    object.SetLayer(layer);
}

void DressShield(Shield& shield, std::string_view sprite, Color tint, Depth depth)
{
    SceneObject& object = shield.Owner();
    MarkAs(object, HitTags::Shield, HitLayers::Shield);
    auto& image = object.Add<Image>(Sprite::Find(sprite));
    image.SetColor(tint);
    SetDepth(image, depth);

    AddHitSparks(object, Palette::Ice);
    // The clip is only added here, not set to play on enable as the idle clips are.
    object.Add<ClipPlayer>().AddClip(AnimationClip::Shared("shield ripple", BuildShieldRipple));
    // The handler refers to the object the shield itself sits on, so the two belong to the same
    // lifetime. The break has a radius of 56 whatever the size of the shield.
    shield.Exploding.Subscribe(&object, [&object, tint] { Effects::PlayAt(Effects::ShieldBreak(tint, 56), object); });
}

Shield& AddBubble(Alien& alien, const DataNode& data, std::string_view sprite, float radius, Color tint, Depth depth)
{
    auto& shield = AddTuned<Shield>(alien.Owner().CreateChild("shield"), data);
    shield.Owner().Add<CircleCollider>().SetRadius(radius);

    // The sprites leave a margin for their glow.
    shield.Owner().Add<LayoutRect>().SetSizeDelta(Vector2(radius * 2.17F));
    DressShield(shield, sprite, tint, depth);
    return shield;
}

} // namespace Ravelmor::Content
