/*
 * Builds the backdrop: a nebula sprite and a looping star system share one child object centred on
 * the screen, and the menu version adds a horizon picture at the foot. The screen size is read
 * once per call, so the layout and the area the stars fill are worked out at that moment.
 */
#include "content/Field/Sky.h"

#include "content/Field/Props.h"
#include "platform/Core/Application.h"

namespace Ravelmor::Content
{

namespace
{

ParticleSettings Twinkle(Vector2 area)
{
    // Size runs 0, 1, 0 over a star's life, so that it swells and shrinks instead of popping in
    // and out.
    return {.sprite = Sprite::Find("effects/star"),
            .rate = 7,
            .looping = true,
            .shape = EmitterShape::Box(area),
            .lifetime = {1.5F, 3},
            .size = {8, 20},
            .sizeOverLife = {0, 1, 0},
            .colorOverLife =
                Gradient::Between(Palette::Faded(Palette::Ice, 0.8F), Palette::Faded(Palette::Violet, 0.8F))};
}

} // namespace

void AddSky(SceneObject& parent)
{
    const Vector2 screen = Application::Current().ScreenSize();
    SceneObject& sky = parent.CreateChild("sky");
    sky.SetPosition({screen / 2.0F, 0});

    // A little larger than the largest screen, so that a shake does not show its edge.
    AddSprite(sky, "nebula", "Backdrops/nebula", Depth::Sky).Owner().SetLocalScale(Vector3(1.03F));
    AddParticles(sky, "stars", Twinkle(screen), Depth::Sky);
}

void AddMenuSky(SceneObject& parent)
{
    const Vector2 screen = Application::Current().ScreenSize();
    AddSky(parent);

    Image& horizon = AddSprite(parent, "horizon", "Backdrops/horizon", Depth::Planet);
    // Half its own height up, the picture rests its lower edge at zero: a sprite 300 high has its
    // centre at 150.
    horizon.Owner().SetPosition({screen.x / 2, horizon.Sprite()->Size().y / 2, 0});
}

} // namespace Ravelmor::Content
