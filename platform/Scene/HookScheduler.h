#pragma once

#include "platform/Scene/SceneObject.h"

#include <array>

namespace Olvane::Platform
{

enum class FrameHook
{
    FixedStep,
    Frame,
    LateFrame
};

/// Decides when and in what order the components' hooks run. Any hook may change the scene, so flags are always brought
/// up to date first, and each hook is checked to be still due just before it is called.
class HookScheduler
{
public:
    /// Catches up with a change to the active flag, the parent or the life of these objects.
    void Refresh(std::span<SceneObject* const> trees);

    /// Catches up with a change to one component.
    void Refresh(SceneComponent& component);

    /// Disables every component in these trees while their objects stay active, and lets none run again.
    void ShutDown(std::span<SceneObject* const> trees);

    void RunDestructionHooks(std::span<SceneObject* const> trees);
    void RunDestructionHooks(SceneComponent& component);

    /// Starts the components that were enabled since the last call, and enrols them for the per-frame hooks.
    void RunFirstFrameHooks();
    void Run(FrameHook hook);

    /// Must be called before the memory of destroyed components is released.
    void ForgetStoppedComponents();

    static void MarkUnused(SceneComponent& component, FrameHook hook) { component._unusedHooks |= BitOf(hook); }

private:
    /// One spell of running: it is stale once the component's ticket has changed.
    struct Enrolment
    {
        SceneComponent* component;
        std::uint32_t ticket;
        int order;

        bool IsStale() const { return component->_runTicket != ticket; }
    };

    static constexpr std::uint8_t BitOf(FrameHook hook) { return 1U << static_cast<unsigned>(hook); }

    void PropagateActivity(SceneObject& object);
    void CollectTree(const SceneObject& object);
    template <class... Passes>
    void RunOnCollected(std::size_t first, Passes... passes);

    void AwakenIfDue(SceneComponent& component) const;
    void EnableOrDisableIfDue(SceneComponent& component);
    void Enrol(const Enrolment& enrolment);

    /// Used as a stack, since a hook may start another refresh; kept so that a refresh allocates nothing.
    std::vector<SceneComponent*> _collected;

    std::vector<Enrolment> _newlyEnabled;
    std::vector<Enrolment> _starting;
    std::array<std::vector<Enrolment>, 3> _enrolled;
    std::uint32_t _lastTicket = 0;
    bool _isShutDown = false;
};

} // namespace Olvane::Platform
