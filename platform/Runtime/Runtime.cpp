/*
 * Sets up the engine's state, runs its frames in a fixed order and tears it down. A frame takes in
 * loads and input, runs hooks, routines and animations, then destroys, arranges and draws, so the
 * picture shows what those steps changed. End-of-frame routines come after the drawing.
 */
#include "platform/Runtime/Runtime.h"

#include "platform/Animation/AnimationPlayer.h"
#include "platform/Animation/ValueAnimation.h"
#include "platform/Audio/AudioOutput.h"
#include "platform/Core/EngineLog.h"
#include "platform/Core/Owned.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/DebugDraw.h"
#include "platform/Graphics/Particles/ParticleSystem.h"
#include "platform/Graphics/Renderer.h"
#include "platform/Input/InputDispatcher.h"
#include "platform/Input/InputQueue.h"
#include "platform/Scene/HookScheduler.h"
#include "platform/Scene/RoutineScheduler.h"
#include "platform/Scene/SceneManager.h"
#include "platform/Scene/World.h"
#include "platform/Storage/Preferences.h"
#include "platform/UI/ColumnLayout.h"
#include "platform/UI/GridLayout.h"

namespace Olvane::Platform
{

Runtime::Runtime(HostSettings host)
{
    // Comes before the queue is created below, since that queue is itself per-engine state.
    ResetPerEngineState();
    Application::Current().Configure(std::move(host));
    InputQueue::Current(); // From now on it listens for the background.
}

Runtime::~Runtime()
{
    // After a fatal exception the scene may be half built, and running its hooks would only bury the real message.
    if (std::uncaught_exceptions() == 0)
        Quit();
    PerEngine<RoutineScheduler>().Clear();
    PerEngine<World>().ReleaseEverything();
    PerEngine<DroppedObjects>().ReleaseAll();
    ResetPerEngineState();
}

void Runtime::RunFrame(double elapsed)
{
    auto& hooks = PerEngine<HookScheduler>();
    auto& routines = PerEngine<RoutineScheduler>();
    auto& world = PerEngine<World>();

    const int fixedSteps = Time::BeginFrame(elapsed);
    SceneManager::Current().FinishPendingLoads();
    // Comes before the hooks, so that they already see this frame's input.
    InputDispatcher::Current().DeliverQueuedEvents();

    hooks.RunFirstFrameHooks();
    // Runs as often as the elapsed time calls for, perhaps not at all, while the frame hook below
    // runs once.
    for (int step = 0; step < fixedSteps; ++step)
        hooks.Run(FrameHook::FixedStep);
    hooks.Run(FrameHook::Frame);

    routines.ResumeFrameRoutines();
    ValueAnimation::StepAll();
    AnimationPlayer::StepAll();
    ParticleSystem::StepAll();

    hooks.Run(FrameHook::LateFrame);

    // Marked objects are destroyed before layout and drawing, but released only after the
    // end-of-frame routines have run.
    world.DestroyMarked();
    AudioOutput::Current().Update();
    GridLayout::ArrangeAll();
    ColumnLayout::ArrangeAll();
    Renderer::Current().DrawAndPresent();
    DebugDraw::DropExpired();

    routines.ResumeEndOfFrameRoutines();
    world.ReleaseDestroyed();
    PerEngine<DroppedObjects>().ReleaseAll();
}

void Runtime::Quit()
{
    // The flag is set before the work, so a quit handler that calls this again returns at once,
    // and the destructor does not repeat it.
    if (std::exchange(_hasQuit, true))
        return;
    RunGuarded([] { Application::Current().Quitting.Raise(); });
    PerEngine<World>().DestroyEverything();
    // Comes last, so that preferences changed by a quit handler or a destruction hook are flushed
    // too.
    Preferences::Current().Flush();
}

} // namespace Olvane::Platform
