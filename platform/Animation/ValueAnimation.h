#pragma once

#include "platform/Animation/Easing.h"
#include "platform/Core/Math.h"

#include <cstdint>
#include <functional>

namespace Olvane::Platform
{

class Object;
class SceneObject;

/// A handle to one value on its way to another, over seconds of scaled time. The animation does not depend on the
/// handle: it runs until it completes, is removed or its target is destroyed. It never completes within the call that
/// starts it; with a duration that is not positive, it does so at its first step.
class ValueAnimation
{
public:
    using Completion = std::function<void()>;

    /// A handle that names no animation.
    ValueAnimation() = default;

    /// From the present local scale.
    static ValueAnimation Scale(SceneObject& target, Vector3 to, float duration, Easing easing = Easing::Linear,
                                Completion onCompleted = {});

    /// From the present world position.
    static ValueAnimation Position(SceneObject& target, Vector3 to, float duration, Easing easing = Easing::Linear,
                                   Completion onCompleted = {});

    static ValueAnimation Float(Object& target, std::function<void(float)> set, float from, float to, float duration,
                                Easing easing = Easing::Linear, Completion onCompleted = {});

    /// True from the start until `Remove`, even after the animation has completed.
    explicit operator bool() const { return _id != 0; }
    bool IsRunning() const;

    /// Stops the animation where it is, without its completion, and empties the handle.
    void Remove();

    static void StepAll();

private:
    explicit ValueAnimation(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

} // namespace Olvane::Platform
