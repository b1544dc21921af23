#pragma once

#include "platform/Core/Ref.h"
#include "platform/Scene/Routine.h"

namespace Olvane::Platform
{

class SceneObject;

/// A piece of behaviour or data on a scene object, made by `SceneObject::Add`. The engine calls its hooks, which a
/// subclass overrides as it needs them. `Owner` is not available in the constructor; `OnAwaken` is the place to start.
class SceneComponent : public Object
{
public:
    SceneObject& Owner() const { return *_owner; }

    /// The name of its scene object.
    const std::string& Name() const final;

    /// The component's own switch. It runs while this is on and its object is active in the scene.
    bool IsSwitchedOn() const { return _isSwitchedOn; }
    void SetSwitchedOn(bool on);

    /// True between its enable hook and its disable hook.
    bool IsRunning() const { return _runTicket != 0; }

    /// Within each kind of hook, lower orders run first. The same for every instance of a class.
    virtual int ExecutionOrder() const { return 0; }

    /// Runs the Routine up to its first wait. It ends when this component is destroyed or its object is deactivated.
    RoutineId StartRoutine(Routine routine);

    /// False when the Routine had already ended, or none was started under that id.
    static bool StopRoutine(RoutineId id);

    /// False once it has finished, been stopped or lost its owner.
    static bool IsRoutineRunning(RoutineId id);

protected:
    SceneComponent() = default;

private:
    friend class HookScheduler;
    friend class SceneObject;
    friend class World;

    /// Once, when its object first is active.
    virtual void OnAwaken() {}
    virtual void OnEnabled() {}

    /// Once, before its first frame.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}

    /// Only for a component that has been awoken.
    virtual void OnDestroyed() {}

    // A class that does not override one of these three ends up here once and is not called for it again.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    SceneObject* _owner = nullptr;
    std::uint32_t _runTicket = 0;
    std::uint8_t _unusedHooks = 0;
    bool _isSwitchedOn = true;
    bool _isAwake = false;
    bool _hasStarted = false;
    bool _isBeingDestroyed = false;
};

} // namespace Olvane::Platform
