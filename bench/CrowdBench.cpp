// What the scene graph and the hook dispatch cost: the same arithmetic through scene objects and over a plain array.

#include "platform/Core/Random.h"
#include "platform/Core/Time.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Scene/SceneObject.h"
#include "tests/allocations/AllocationCounter.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Olvane::Platform;

// At 120 units a second, one frame of 0.025 seconds moves a walker 3 units.
constexpr float CrowdFrameTime = 0.025F;
constexpr float CrowdSpeed = 120;
constexpr Vector3 CrowdGoal{360, 170, 0};
constexpr Vector3 CrowdChildOffset{0, 24, 0};

// Homes lie at a height of 640 or more and the goal at 170, so no walker starts on the goal and
// each walk is at least 470 units long.
Vector3 RandomHome(RandomGenerator& random)
{
    return {random.Range(0.0F, 720.0F), random.Range(640.0F, 1280.0F), 0};
}

// Reaching the goal sends the walker home within the same step, so the goal is never returned as a
// position. The exact comparison needs `StepToward` to land on the goal itself, not merely near
// it. From (360, 640) the way is 470 units, so at 3 units a step the 157th step returns home.
Vector3 Walk(Vector3 position, Vector3 home, float frameTime)
{
    const Vector3 next = StepToward(position, CrowdGoal, CrowdSpeed * frameTime);
    return next == CrowdGoal ? home : next;
}

/// Walks its object to the goal, again and again, and watches where its child ends up.
class Walker final : public SceneComponent
{
public:
    Walker(Vector3 home, SceneObject& child) : _home(home), _child(child) {}

private:
    void OnFrame() override
    {
        // The object moves before its child is read, so the position stored below already includes
        // this frame's step.
        Owner().SetPosition(Walk(Owner().Position(), _home, Time::FrameTime()));
        _childPosition = _child->Position();
    }

    Vector3 _home;
    Vector3 _childPosition;
    Ref<SceneObject> _child;
};

void Crowd(benchmark::State& state)
{
    // Declared before the runtime and so destroyed after it: the folder outlasts the engine that
    // was given its path.
    const Olvane::Testing::TemporaryFolder store;
    Runtime runtime({.persistentDataPath = store.Path()});
    for (int index = 0; index < state.range(0); ++index)
    {
        SceneObject& object = SceneObject::Create("walker");
        SceneObject& child = object.CreateChild("child");
        // The position has to be set before the walker is added, because `Add` below reads it back
        // as the walker's home.
        object.SetPosition(RandomHome(Random()));
        child.SetLocalPosition(CrowdChildOffset);
        object.Add<Walker>(object.Position(), child);
    }
    // One frame runs untimed, so that work done only on the first frame stays out of the figures.
    runtime.RunFrame(CrowdFrameTime);

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        const std::size_t before = Olvane::Testing::AllocationCount();
        runtime.RunFrame(CrowdFrameTime);
        // Adds up the allocations of the timed frames alone. The counter reports their total over
        // all iterations, not an average per frame.
        allocations += Olvane::Testing::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

void CrowdFlat(benchmark::State& state)
{
    struct FlatWalker
    {
        Vector3 position;
        Vector3 home;
        Vector3 childPosition;
    };

    RandomGenerator random;
    std::vector<FlatWalker> walkers(static_cast<std::size_t>(state.range(0)));
    for (FlatWalker& walker : walkers)
        walker.position = walker.home = RandomHome(random);

    for ([[maybe_unused]] auto iteration : state)
    {
        for (FlatWalker& walker : walkers)
        {
            walker.position = Walk(walker.position, walker.home, CrowdFrameTime);
            walker.childPosition = walker.position + CrowdChildOffset;
        }
        // Nothing reads the results, so without these two calls the compiler would be free to drop
        // the stores and the loop would measure too little.
        benchmark::DoNotOptimize(walkers.data());
        benchmark::ClobberMemory();
    }
}

// Both benchmarks run with 10000 walkers, which is the size at which their times can be set side
// by side.
BENCHMARK(Crowd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdFlat)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
