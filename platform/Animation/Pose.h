#pragma once

#include "platform/Animation/AnimationClip.h"

namespace Olvane::Platform
{

/// A clip's tracks bound to one tree of objects. It remembers the value that each property has at rest, to build on
/// and to put back. When other code writes an animated property, what it wrote is the new rest.
class Pose
{
public:
    /// Makes room for the clip now, so that binding it later allocates nothing.
    void Reserve(const AnimationClip& clip) { _bindings.reserve(clip.Tracks().size()); }

    /// Releases what was bound before. A track whose object or component is missing is a logged error.
    void Bind(const AnimationClip& clip, SceneObject& root);
    void Apply(float time);

    /// Puts everything back at rest and lets go of it.
    void Release();

private:
    struct Binding
    {
        std::size_t track;
        Ref<Object> holder;
        AnimatedValue rest;

        /// The property as the pose last left it.
        AnimatedValue written;
    };

    template <class Visitor>
    void ForEachBinding(Visitor visit);
    void AdoptOutsideWrites();

    Ref<const AnimationClip> _clip;
    std::vector<Binding> _bindings;
};

} // namespace Olvane::Platform
