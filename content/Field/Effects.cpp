/*
 * Describes the effects as particle settings and packs them into shared Templates that are removed
 * after a set time. Small helpers describe single layers such as fireballs, shards or a swelling
 * sprite; AddBlast stacks them into one explosion, and Cataclysm sets such a blast at the end of a
 * longer chain. Timed does the naming, the sharing and the removal. PlayAt then puts an instance
 * into the scene.
 */
#include "content/Field/Effects.h"

#include "Scripts/SceneObjects/AutoDestroy.h"

#include <fmt/core.h>

namespace Ravelmor::Content::Effects
{

namespace
{

/// An effect that lasts `seconds`, shared by all who ask for the same kind, colour and size.
Template& Timed(std::string_view kind, Color color, float size, float seconds, const Template::Builder& build)
{
    // The kind is part of the key, so that an explosion and a warp of equal colour and size stay
    // apart.
    const std::string name = fmt::format("{} {:.2f} {:.2f} {:.2f} x{}", kind, color.r, color.g, color.b, size);
    return SharedTemplate(name, [seconds, build](SceneObject& root) {
        build(root);
        root.Add<AutoDestroy>().TimeToLive = seconds;
    });
}

/// One sprite that swells and fades.
ParticleSettings Bloom(std::string_view sprite, Color color, float size, float seconds)
{
    // The size factors end at 1, so `size` is what the sprite has grown to at the end: the ring of
    // a blast of size 1 goes from 42.5 to 170.
    return {.sprite = Sprite::Find(sprite),
            .burst = 1,
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = {0.25F, 0.7F, 0.9F, 1},
            .colorOverLife = FadeOut(color),
            .rotation = {0, 360}};
}

ParticleSettings Fireballs(float size)
{
    return {.sprite = Sprite::Find("effects/fireball"),
            .burst = 3,
            .shape = EmitterShape::Circle(12 * size),
            .lifetime = {0.3F, 0.5F},
            .speed = {10 * size, 60 * size},
            .size = {80 * size, 120 * size},
            .sizeOverLife = {0.55F, 0.95F, 1, 0.9F},
            .colorOverLife = {{0, Palette::White}, {0.4F, Rgb(0xFFB070, 0.8F)}, {1, Rgb(0xC03020, 0)}},
            .rotation = {0, 360},
            .spin = {-60, 60}};
}

ParticleSettings Shards(Color color, int count, float radius)
{
    // Normal blending lets the shards cover what is behind them instead of brightening it. They
    // keep their full colour for half their life and then fade.
    return {.sprite = Sprite::Find("effects/shard"),
            .blend = Blend::Normal,
            .burst = count,
            .shape = EmitterShape::Ring(radius),
            .spread = 50,
            .outward = true,
            .lifetime = {0.45F, 0.8F},
            .speed = {90, 280},
            .drag = 2.5F,
            .size = {10, 22},
            .colorOverLife = {{0.5F, color}, {1, Palette::Faded(color, 0)}},
            .rotation = {0, 360},
            .spin = {-500, 500}};
}

/// Large things burn slowly; at the pace of a small blast they would look like toys.
float Slowness(float size)
{
    // Size 1 keeps the plain times; size 0.5 gives 0.85 and size 4 gives 1.9.
    return 0.7F + 0.3F * size;
}

void AddBlast(SceneObject& root, Color accent, float size, float delay)
{
    // Fractions are cut off: at size 1.45 there are 8 shards, from 8.7, and 20 sparks, from 20.3.
    const auto count = [size](float each) { return static_cast<int>(each * size); };
    // Each layer is a copy, as the elements of an initializer list are const; the copy may be
    // changed and moved from. Sparks gain speed with the root of the size, so a blast four times
    // as large throws them only twice as fast.
    for (ParticleSettings layer :
         {Fireballs(size), Bloom("effects/ring", accent, 170 * size, 0.36F),
          Bloom("effects/flash", Palette::White, 210 * size, 0.16F), Shards(accent, count(6), 14 * size),
          Sparks(Rgb(0xFFE0A0), count(14), 520 * std::sqrt(size))})
    {
        layer.delay = delay;
        layer.lifetime = {layer.lifetime.min * Slowness(size), layer.lifetime.max * Slowness(size)};
        AddParticles(root, "blast", std::move(layer));
    }
}

} // namespace

ParticleSettings Sparks(Color color, int count, float speed)
{
    // Stretched to four times their width and turned along their path, the sparks look like
    // streaks. The slowest start at 0.4 of `speed`. A `count` of 0 gives no burst, for callers
    // that set a rate instead.
    return {.sprite = Sprite::Find("effects/spark"),
            .burst = count,
            .lifetime = {0.22F, 0.5F},
            .speed = {speed * 0.4F, speed},
            .drag = 4,
            .size = {6, 10},
            .aspect = 4,
            .sizeOverLife = {1, 0.9F, 0.4F},
            .colorOverLife = {{0.4F, color}, {1, Palette::Faded(color, 0)}},
            .alignToVelocity = true};
}

Template& Explosion(Color accent, float size)
{
    // The longest-lived layer, the shards, lasts 0.8 times the slowness, so 0.85 lets them finish
    // at any size.
    return Timed("explosion", accent, size, 0.85F * Slowness(size),
                 [=](SceneObject& root) { AddBlast(root, accent, size, 0); });
}

Template& Cataclysm(Color accent, float radius, float seconds)
{
    // For a radius of 125 the closing blast has size 3.9 and slowness 1.87. Its shards are gone by
    // about 1.45 after `seconds`, well within the 1.87 allowed.
    const float size = radius / 32;
    return Timed("cataclysm", accent, radius, seconds + Slowness(size), [=](SceneObject& root) {
        // The fireballs keep size 1 however large the thing is; the circle spreads them over it.
        // The closing blast starts 0.05 before the chain stops, so that there is no gap between
        // them.
        for (auto [chain, rate] : {std::pair(Fireballs(1), 16.0F), std::pair(Sparks(accent, 0, 600), 60.0F)})
        {
            chain.rate = rate;
            chain.duration = seconds;
            chain.shape = EmitterShape::Circle(radius);
            AddParticles(root, "chain", std::move(chain));
        }
        AddBlast(root, accent, size, seconds - 0.05F);
    });
}

Template& Warp(Color accent, float radius)
{
    return Timed("warp", accent, radius, 0.55F, [=](SceneObject& root) {
        // Two of these come with each alien, and they grow with it as it zooms in.
        ParticleSettings vortex = Bloom("effects/warp", Palette::Faded(accent, 0.5F), radius * 11, 0.5F);
        // Reverses Bloom's growth: with a radius of 60, the vortex shrinks from 660 to 165 as it
        // spins.
        vortex.sizeOverLife = {1, 0.5F, 0.33F, 0.25F};
        vortex.spin = 420;
        AddParticles(root, "vortex", std::move(vortex), Depth::BehindBoss);
    });
}

Template& ShieldBreak(Color tint, float radius)
{
    return Timed("shield break", tint, radius, 0.85F, [=](SceneObject& root) {
        // Shards and ring both scale with the radius: for 56 the shards start 44.8 out, and the
        // ring grows to 224.
        AddParticles(root, "shards", Shards(tint, 16, radius * 0.8F));
        AddParticles(root, "ring", Bloom("effects/ring", tint, radius * 4, 0.3F));
    });
}

Template& Slowdown(float seconds)
{
    return Timed("slowdown", Palette::Cyan, 1, seconds, [](SceneObject& root) {
        AddLight(root, "chill", "effects/glow", Palette::Faded(Palette::Cyan, 0.55F), {150, 150}, Depth::Effect);
        // The arcs are drawn above the aliens and the glow beneath them, so the crackle wraps the
        // alien from both sides.
        AddParticles(root, "arcs",
                     {.sprite = Sprite::Find("effects/bolt"),
                      .rate = 16,
                      .looping = true,
                      .shape = EmitterShape::Circle(16),
                      .lifetime = {0.08F, 0.16F},
                      .size = {22, 32},
                      .aspect = 3,
                      .colorOverLife = Gradient::Between(Palette::Ice, Palette::Faded(Palette::Cyan, 0.4F)),
                      .rotation = {0, 360}},
                     Depth::Shield);
    });
}

void PlayAt(const Template& effect, const SceneObject& place)
{
    // Only the position is passed on, so the effect takes neither the rotation nor the scale of
    // the object.
    effect.Instantiate({.position = place.Position()});
}

} // namespace Ravelmor::Content::Effects
