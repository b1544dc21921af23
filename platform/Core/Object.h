#pragma once

#include <cstdint>
#include <string>

namespace Olvane::Platform
{

/// Names one object for as long as it lives. A slot's generation moves on when its object is destroyed, so a stale
/// handle never matches whatever takes the slot next.
class ObjectHandle
{
public:
    /// A handle that names nothing and is never alive.
    constexpr ObjectHandle() = default;

    static ObjectHandle Acquire();

    /// Makes every copy of this handle stale. Does nothing when it already is.
    void Release() const;

    bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
    bool IsNull() const { return _generation == 0; }
    std::uint32_t Slot() const { return _slot; }

    bool operator==(const ObjectHandle&) const = default;

private:
    static inline std::uint32_t* _generations = nullptr;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of whatever a `Ref` may name. Keep a `Ref` to one, never a pointer; a pointer is good only until the end of the
/// frame.
class Referable
{
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { _handle.Release(); }

    /// False once it is destroyed or its owner has let go of it: for a scene object, from the moment its destruction
    /// hooks have run.
    bool IsAlive() const { return _handle.IsAlive(); }
    ObjectHandle Handle() const { return _handle; }

protected:
    Referable() = default;

private:
    ObjectHandle _handle = ObjectHandle::Acquire();
};

/// Base of everything that the engine can destroy while others still refer to it: scene objects, components and
/// assets. A plain object that an owner replaces or drops is a `Referable` held by `Owned`.
class Object : public Referable
{
public:
    virtual const std::string& Name() const = 0;

    /// The name followed by the class, as in "Planet (Ravelmor.Planet)".
    virtual std::string ToString() const;

protected:
    Object() = default;
};

} // namespace Olvane::Platform
