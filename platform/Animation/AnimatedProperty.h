#pragma once

#include "platform/Scene/SceneObject.h"

#include <functional>

namespace Olvane::Platform
{

/// Whatever is animated travels as four floats, so that one piece of code plays every kind of track.
using AnimatedValue = glm::vec4;

/// How a key's value meets the one that the property has at rest.
enum class Applied
{
    Instead,
    Added,
    Multiplied
};

/// How to reach one value on a scene object or one of its components.
struct PropertyAccess
{
    /// The object that holds the value, or null.
    Object* (*findHolder)(SceneObject& object) = nullptr;
    std::function<AnimatedValue(Object& holder)> get;
    std::function<void(Object& holder, AnimatedValue value)> set;
    Applied applied = Applied::Instead;
};

/// A bool, float, vector or colour that a clip can drive.
template <class T>
class AnimatedProperty
{
public:
    explicit AnimatedProperty(PropertyAccess access) : _access(std::move(access)) {}

    /// `Holder` is `SceneObject` or a class of component, and the two functions are its methods or take it first.
    template <class Holder>
    static AnimatedProperty Of(auto get, auto set, Applied applied = Applied::Instead)
    {
        return AnimatedProperty({
            .findHolder = &FindHolder<Holder>,
            .get = [get](Object& holder) { return Pack(std::invoke(get, static_cast<Holder&>(holder))); },
            .set = [set](Object& holder,
                         AnimatedValue value) { std::invoke(set, static_cast<Holder&>(holder), Unpack(value)); },
            .applied = applied,
        });
    }

    static AnimatedValue Pack(T value)
    {
        if constexpr (std::same_as<T, Vector2>)
            return {value, 0, 0};
        else if constexpr (std::same_as<T, Vector3>)
            return {value, 0};
        else
            return AnimatedValue(value);
    }

    const PropertyAccess& Access() const { return _access; }

private:
    static T Unpack(AnimatedValue value)
    {
        if constexpr (std::is_arithmetic_v<T>)
            return static_cast<T>(value.x);
        else
            return T(value);
    }

    template <class Holder>
    static Object* FindHolder(SceneObject& object)
    {
        if constexpr (std::same_as<Holder, SceneObject>)
            return &object;
        else
            return object.Find<Holder>();
    }

    PropertyAccess _access;
};

} // namespace Olvane::Platform
