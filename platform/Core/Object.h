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

/// Base of everything that the engine can destroy while others still refer to it: scene objects, components and
/// assets. Keep a `Ref` to one, never a pointer; a pointer is good only until the end of the frame.
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _handle.Release(); }

    virtual const std::string& Name() const = 0;

    /// The name followed by the class, as in "Planet (Ravelmor.Planet)".
    virtual std::string ToString() const;

    /// False from the moment the object's destruction hooks have run.
    bool IsAlive() const { return _handle.IsAlive(); }
    ObjectHandle Handle() const { return _handle; }

protected:
    Object() = default;

private:
    ObjectHandle _handle = ObjectHandle::Acquire();
};

} // namespace Olvane::Platform
