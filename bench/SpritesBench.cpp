// What drawing costs: one opaque background and many moving, blended sprites, through real GL, swap included.

#include "platform/Backend/Video/GlesDevice.h"
#include "platform/Core/Random.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Camera.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Image.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Olvane::Platform;

constexpr float SpritesFrameTime = 0.025F;

/// Moves in a straight line, and comes back on the other side of the screen.
class Drifter final : public SceneComponent
{
private:
    void OnFrame() override
    {
        const Vector2 next = Vector2(Owner().LocalPosition()) + _velocity * Time::FrameTime();
        Owner().SetLocalPosition(glm::mod(next, Application::Current().ScreenSize()));
    }

    Vector2 _velocity = Rotated({120, 0}, Random().Range(0.0F, 360.0F));
};

SceneObject& AddSpriteAt(Vector2 position, std::string_view sprite)
{
    SceneObject& object = SceneObject::Create("sprite");
    object.SetLocalPosition(position);
    object.Add<Image>(Sprite::Find(sprite));
    return object;
}

void Sprites(benchmark::State& state)
{
    const Olvane::Testing::TemporaryFolder store;
    Runtime runtime({.resourcePath = RAVELMOR_RESOURCE_DIR, .persistentDataPath = store.Path()});
    GlesDevice& device = GlesDevice::InstallOffscreen({720, 1280});
    SceneObject::Create("camera").Add<Camera>().MoveToRest().Owner().SetTag(Camera::MainTag);

    AddSpriteAt({360, 640}, "Backdrops/nebula");
    for (int index = 0; index < state.range(0); ++index)
        AddSpriteAt({Random().Range(0.0F, 720.0F), Random().Range(0.0F, 1280.0F)}, "effects/smoke").Add<Drifter>();

    // Off screen a swap waits for nothing, so without `Finish` the drawing itself would go unmeasured.
    const auto runFrame = [&] {
        runtime.RunFrame(SpritesFrameTime);
        device.Finish();
    };
    runFrame();
    for ([[maybe_unused]] auto iteration : state)
        runFrame();
    state.counters["draw_calls"] = device.DrawCallCount();
}

BENCHMARK(Sprites)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
