#pragma once

#include "platform/Core/Object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace Olvane::Platform
{

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

/// A weak reference to an engine object or another `Referable`. It compares as missing once its target is destroyed,
/// and dereferencing a missing one throws `NullReferenceException`. `T` may be incomplete where a `Ref` is only stored,
/// copied or tested.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _handle(target.Handle()) {}
    Ref(T* target) : _target(target), _handle(target != nullptr ? target->Handle() : ObjectHandle()) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get())
    {
    }

    /// The target, or null when it is missing.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }

    /// The target as a `Derived`, or null when it is missing or of another class.
    template <class Derived>
    Derived* As() const
    {
        return dynamic_cast<Derived*>(Get());
    }

    T& operator*() const
    {
        if (!_handle.IsAlive()) [[unlikely]]
            ThrowMissingReference(typeid(T));
        return *_target;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return _handle.IsAlive(); }

    /// Two missing references are equal, whatever they once named.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    ObjectHandle _handle;
};

} // namespace Olvane::Platform
