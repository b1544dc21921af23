#pragma once

#include "platform/Core/PerEngine.h"
#include "platform/Core/Ref.h"

#include <memory>
#include <utility>
#include <vector>

namespace Olvane::Platform
{

/// Keeps the plain objects that their owners have let go of, until the run time releases them between frames, after
/// the destroyed scene objects.
class DroppedObjects
{
public:
    /// Its `Ref`s compare as missing from now on.
    void Keep(std::unique_ptr<Referable> object);
    void ReleaseAll();

private:
    std::vector<std::unique_ptr<Referable>> _kept;
    std::vector<std::unique_ptr<Referable>> _releasing;
};

/// An owner's hold on one plain object that it may replace or let go of at any time. What it lets go of compares as
/// missing to every `Ref` at once but keeps its memory until the next release between frames, so, as with scene
/// objects, a pointer taken this frame stays good until the frame ends.
template <class T>
class Owned
{
public:
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { Reset(); }

    /// Lets go of the object that it holds, if any, and holds this one instead.
    void Reset(std::unique_ptr<T> object = nullptr)
    {
        if (std::unique_ptr<T> dropped = std::exchange(_object, std::move(object)))
            PerEngine<DroppedObjects>().Keep(std::move(dropped));
    }

    /// Null when it holds nothing.
    T* Get() const { return _object.get(); }

    T* operator->() const
    {
        if (!_object) [[unlikely]]
            ThrowMissingReference(typeid(T));
        return _object.get();
    }

    explicit operator bool() const { return _object != nullptr; }

private:
    std::unique_ptr<T> _object;
};

} // namespace Olvane::Platform
