// What animators and particles add to a frame that is not drawn.

#include "platform/Animation/Animated.h"
#include "platform/Animation/Animator.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "platform/Runtime/Runtime.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Olvane::Platform;

/// Whole frames of as many objects as the benchmark's argument, each set up by `build`.
void RunFramesOf(benchmark::State& state, void (*build)(SceneObject&))
{
    // Declared before the runtime, so that it outlives it: the runtime is given this folder for
    // its data.
    const Olvane::Testing::TemporaryFolder store;
    Runtime runtime({.persistentDataPath = store.Path()});
    // Setup stays outside the timed loop below, so only whole frames are measured.
    for (int index = 0; index < state.range(0); ++index)
        build(SceneObject::Create("Object"));
    // The step is a fixed 0.025, so an iteration advances the game equally far whatever the
    // machine's speed.
    for ([[maybe_unused]] auto frame : state)
        runtime.RunFrame(0.025);
}

void RestingAnimators(benchmark::State& state)
{
    RunFramesOf(state, [](SceneObject& object) { object.Add<Animator>().AddRestState("idle"); });
}

void LoopingAnimators(benchmark::State& state)
{
    RunFramesOf(state, [](SceneObject& object) {
        AnimationClip& breathe = AnimationClip::Shared("breathe", [](AnimationClip& clip) {
            // The scale goes from 1 to 1.1 and back to 1, so the loop closes without a jump.
            clip.Animate(Animated::Scale(), {{0, 1}, {1, 1.1F, Easing::SineInOut}, {2, 1, Easing::SineInOut}}).Loop();
        });
        object.Add<Animator>().AddState("idle", breathe);
    });
}

void StreamingEmitters(benchmark::State& state)
{
    RunFramesOf(state, [](SceneObject& object) {
        // Looping keeps it emitting however many iterations the benchmark runs.
        object.Add<ParticleSystem>(ParticleSettings{.rate = 40, .looping = true, .lifetime = {1, 2}, .speed = {9, 90}});
    });
}

// The argument becomes `state.range(0)`, the number of objects: 100 here.
BENCHMARK(RestingAnimators)->Arg(100);
BENCHMARK(LoopingAnimators)->Arg(100);
BENCHMARK(StreamingEmitters)->Arg(20);

} // namespace
