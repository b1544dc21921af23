/*
 * Ties a clip's tracks to the objects they move and remembers for each value what it is at rest
 * and what was last written. `Bind` records the rest, `Apply` writes the pose for a time, and
 * `Release` puts the rest back. A value that differs from the last one written was changed by
 * other code and becomes the new rest.
 */
#include "platform/Animation/Pose.h"

#include "platform/Core/EngineLog.h"

#include <fmt/format.h>

namespace Olvane::Platform
{

namespace
{

SceneObject* DescendantAt(SceneObject& root, std::string_view path)
{
    // An empty path stays at the root, which is how a clip drives the playing object itself.
    SceneObject* object = &root;
    while (object != nullptr && !path.empty())
    {
        const std::string_view name = path.substr(0, path.find('/'));
        object = object->FindChild(name);
        // Takes the name and its slash: "Body/Eye" loses 5 characters, and "Eye" then loses 3, not
        // 4, as no slash follows it.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    }
    return object;
}

AnimatedValue Combine(AnimatedValue rest, AnimatedValue value, Applied applied)
{
    if (applied == Applied::Added)
        return rest + value;
    return applied == Applied::Multiplied ? rest * value : value;
}

} // namespace

/// Switching a child on or off runs its hooks, which may destroy a holder or bind another clip meanwhile.
template <class Visitor>
void Pose::ForEachBinding(Visitor visit)
{
    const AnimationClip* clip = _clip.Get();
    for (std::size_t index = 0; clip != nullptr && _clip.Get() == clip && index < _bindings.size(); ++index)
        if (Object* holder = _bindings[index].holder.Get())
            visit(_bindings[index], clip->Tracks()[_bindings[index].track], *holder);
}

void Pose::Bind(const AnimationClip& clip, SceneObject& root)
{
    // Must come first, or the pose of the clip before would be read as the rest of this one.
    Release();
    _clip = clip;
    for (std::size_t index = 0; index < clip.Tracks().size(); ++index)
    {
        const AnimationTrack& track = clip.Tracks()[index];
        SceneObject* object = DescendantAt(root, track.path);
        if (Object* holder = object != nullptr ? track.property.findHolder(*object) : nullptr)
        {
            const AnimatedValue rest = track.property.get(*holder);
            // The track's index is stored because tracks that find nothing get no binding, so the
            // two lists may not line up.
            _bindings.push_back({index, holder, rest, rest});
        }
        else
        {
            EngineLog::Write(LogType::Error,
                             fmt::format("The clip '{}' finds nothing to animate at '{}'.", clip.Name(), track.path),
                             &root);
        }
    }
}

void Pose::Apply(float time)
{
    // In separate passes, so that two tracks on one value, such as tint and alpha, don't take each other for outsiders.
    AdoptOutsideWrites();
    ForEachBinding([time](const Binding& binding, const AnimationTrack& track, Object& holder) {
        track.property.set(holder, Combine(binding.rest, track.ValueAt(time), track.property.applied));
    });
    ForEachBinding([](Binding& binding, const AnimationTrack& track, Object& holder) {
        // Reads the value back instead of keeping what was passed, since the holder may not store
        // exactly that, and the difference would look like a change from outside.
        binding.written = track.property.get(holder);
    });
}

void Pose::Release()
{
    // Keeps what other code has written since the last pose, which the loop below would otherwise
    // undo.
    AdoptOutsideWrites();
    ForEachBinding([](const Binding& binding, const AnimationTrack& track, Object& holder) {
        track.property.set(holder, binding.rest);
    });
    _bindings.clear();
    // This also ends a `ForEachBinding` that is still running further up, when a hook led here.
    _clip = nullptr;
}

void Pose::AdoptOutsideWrites()
{
    ForEachBinding([](Binding& binding, const AnimationTrack& track, Object& holder) {
        const AnimatedValue present = track.property.get(holder);
        // If an added track last wrote 5 and other code has set 8, the rest becomes 8 and the next
        // key is added to that.
        if (present != binding.written)
            binding.rest = present;
    });
}

} // namespace Olvane::Platform
