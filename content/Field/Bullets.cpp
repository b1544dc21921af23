/*
 * Builds the Templates of the shots, each made once under its name and shared from then on. That
 * name also picks the bullet's entry in the weapons data, so the two have to agree. The three
 * lasers come from one builder and differ in class, colour and width; the waves and the area burst
 * have builders of their own. Clips do the fading, and find the parts by the names that the
 * builders give their children.
 */
#include "content/Field/Bullets.h"

#include "Scripts/Bullet/AreaBullet.h"
#include "Scripts/Bullet/DeathWaveBullet.h"
#include "Scripts/Bullet/Laser2Bullet.h"
#include "Scripts/Bullet/LaserBullet.h"
#include "Scripts/Bullet/ShockWaveBullet.h"
#include "Scripts/SceneObjects/AutoDestroy.h"
#include "content/Field/Props.h"
#include "platform/Animation/Animated.h"
#include "platform/Core/Application.h"
#include "platform/Physics/CircleCollider.h"
#include "platform/UI/LayoutRect.h"

namespace Ravelmor::Content::Bullets
{

namespace
{

/// The bullet of this Template, which goes as soon as it has done its work.
template <class T>
T& AddBullet(SceneObject& root)
{
    // The object's own name is the key, so two Templates of the same class can still be tuned
    // apart.
    T& bullet = AddTuned<T>(root, DataFile::Load("Data/weapons")["Bullets"][root.Name()]);
    root.Add<AutoDestroy>();
    return bullet;
}

/// The bullet sits in the middle of the swipe, but its ray reaches much further ahead than behind.
void LayBeamOnRay(SceneObject& root)
{
    const auto& laser = root.Get<LaserBullet>();
    const float start = -glm::length(laser.GetLaserDirection()) / 2 - LaserBullet::RayLeadIn;
    root.FindChild("beam")->SetLocalPosition(Vector2(start + LaserBullet::RayLength / 2, 0));
}

// All lasers share this clip, so it holds factors and no widths: at its peak of 1.25 the glow is
// 57.5 wide for a laser of 46 and 137.5 for one of 110.
void BuildBeamFade(AnimationClip& clip)
{
    clip.Animate("beam/glow", RayWidth(), {{0, 1}, {0.05F, 1.25F}, {0.34F, 0.2F}})
        .Animate("beam/glow", Animated::Alpha(), {{0.08F, 1}, {0.34F, 0}})
        .Animate("beam/core", RayWidth(), {{0.04F, 1}, {0.24F, 0, Easing::QuadraticOut}})
        .At(0, LayBeamOnRay);
}

/// As long as the ray, with soft ends, since the near one often lies on the screen.
void AddBeamLayer(SceneObject& beam, std::string name, Color color, float width)
{
    // The same colour at zero alpha, so that the ends fade without changing hue.
    const Color clear = Palette::Faded(color, 0);

    LineRenderer& line =
        AddRay(beam.CreateChild(std::move(name)), width, {{0, clear}, {0.04F, color}, {0.96F, color}, {1, clear}});
    // Local points let the line move with its parent. They are centred on it, which LayBeamOnRay
    // relies on when it places the middle of the ray.
    line.SetLocal(true);
    line.SetPoint(0, {-LaserBullet::RayLength / 2, 0, 0});
    line.SetPoint(1, {LaserBullet::RayLength / 2, 0, 0});
}

// The name decides what is shared: a second call with the same name gets the first Template,
// whatever its colour and width. Hence each laser needs a name of its own.
template <class T>
Template& Beam(const std::string& name, Color color, float width)
{
    return SharedTemplate(name, [color, width](SceneObject& root) {
        SceneObject& beam = root.CreateChild("beam");
        AddBeamLayer(beam, "glow", color, width);
        AddBeamLayer(beam, "core", Palette::White, width * 0.4F);
        AddBullet<T>(root).BeamParticles = AddParticles(beam, "embers",
                                                        {.sprite = Sprite::Find("effects/glow"),
                                                         .burst = static_cast<int>(width),
                                                         .shape = EmitterShape::Line(LaserBullet::RayLength),
                                                         .lifetime = {0.35F, 0.55F},
                                                         .speed = {10, width * 2},
                                                         .drag = 3,
                                                         .size = {10, 22},
                                                         .colorOverLife = FadeOut(color)},
                                                        Depth::Shot);
        PlayOnEnable(root, "beam fade", BuildBeamFade);
    });
}

void BuildDeathWave(SceneObject& root)
{
    const float screenWidth = Application::Current().ScreenSize().x;
    const Gradient tether = Gradient::Between(Palette::Faded(Palette::Violet, 0), Palette::Violet);
    AddRay(root, 1, Gradient::Between(Palette::Violet, Palette::Violet));

    auto& wave = AddBullet<DeathWaveBullet>(root);
    wave.PlanetLineRenderer1 = AddRay(root.CreateChild("leftTether"), 14, tether);
    wave.PlanetLineRenderer2 = AddRay(root.CreateChild("rightTether"), 14, tether);
    // World space leaves the stars where they were born while the wave moves on, which makes them
    // a wake.
    wave.DotsObject = AddParticles(root, "wake",
                                   {.sprite = Sprite::Find("effects/star"),
                                    .rate = 150,
                                    .looping = true,
                                    .shape = EmitterShape::Line(screenWidth),
                                    .lifetime = {0.2F, 0.5F},
                                    .speed = {0, 60},
                                    .size = {14, 34},
                                    .colorOverLife = Gradient::Between(Palette::White, Rgb(0x8C9CFF, 0)),
                                    .space = ParticleSpace::World},
                                   Depth::Shot)
                          .Owner();
    // Hangs under the wake's object, so it goes wherever that goes. The extra 40 carries it 20
    // past each edge of a screen-wide line.
    AddLight(*wave.DotsObject, "core", "weapons/beam", Palette::White, {screenWidth + 40, 26}, Depth::Shot);
}

void BuildShockWave(SceneObject& root)
{
    auto& wave = AddBullet<ShockWaveBullet>(root);
    wave.RingCollider = root.Add<CircleCollider>();
    // The ring starts with no size. The wave gets both its rectangle and the collider, and the
    // clip below touches only the alpha, so it does not interfere with the size.
    wave.ImageTransform =
        AddLight(root, "ring", "weapons/shockRing", Palette::Cyan, {0, 0}, Depth::Shot).Owner().Get<LayoutRect>();
    PlayOnEnable(root, "shock fade", [](AnimationClip& clip) {
        clip.Animate("ring", Animated::Alpha(), {{0.3F, 1}, {1.3F, 0.25F}});
    });
}

void BuildAreaBurst(SceneObject& root)
{
    constexpr float Life = 0.4F;
    AddBullet<AreaBullet>(root);
    // Replaces whatever time AutoDestroy came with, so that the burst goes just as its clip ends.
    // AddBullet has to run first, since it adds that component.
    root.Get<AutoDestroy>().TimeToLive = Life;
    AddLight(root, "burst", "weapons/areaBurst", Palette::White, {192, 192}, Depth::Shot);
    PlayOnEnable(root, "area burst", [](AnimationClip& clip) {
        clip.Animate("burst", Animated::Scale(), {{0, 0.3F}, {Life, 1, Easing::CubicOut}})
            .Animate("burst", Animated::Alpha(), {{0.1F, 1}, {Life, 0}});
    });
}

} // namespace

Template& Laser()
{
    return Beam<LaserBullet>("laser", Palette::Cyan, 46);
}

Template& ChargedLaser()
{
    return Beam<Laser2Bullet>("laser2", Palette::Charged, 110);
}

// Uses the same class as the plain laser, but its own name gives it separate tuning.
Template& ExploderLaser()
{
    return Beam<LaserBullet>("exploderLaser", Palette::Fire, 56);
}

Template& DeathWave()
{
    return SharedTemplate("deathWave", BuildDeathWave);
}

Template& ShockWave()
{
    return SharedTemplate("shockWave", BuildShockWave);
}

Template& Area()
{
    return SharedTemplate("area", BuildAreaBurst);
}

} // namespace Ravelmor::Content::Bullets
