#pragma once

#include "platform/Animation/AnimatedProperty.h"
#include "platform/Animation/Easing.h"
#include "platform/Scene/Asset.h"

namespace Olvane::Platform
{

/// A value at a time in seconds. The easing is that of the way here from the key before.
template <class T>
struct Keyframe
{
    float time = 0;
    T value{};
    Easing easing = Easing::Linear;
};

/// One property of one object over time.
struct AnimationTrack
{
    std::string path;
    PropertyAccess property;
    std::vector<Keyframe<AnimatedValue>> keys;

    /// Before the first key and after the last, that key's value.
    AnimatedValue ValueAt(float time) const;
};

/// A call at a time in seconds. It is given the object that plays the clip.
struct AnimationEvent
{
    float time = 0;
    std::function<void(SceneObject&)> call;
};

/// Keyframed tracks and timed events. It holds no state, so any number of objects can play it at once:
///
///     AnimationClip::Create("open")
///         .Animate("Panel/Title", Animated::Scale(), {{0, 0}, {0.3F, 1, Easing::BackOut}})
///         .At(0.3F, &BossInfo::StartTypingEvent);
class AnimationClip final : public Asset
{
public:
    static AnimationClip& Create(std::string name);

    /// The engine's one clip of this name, built when it is first asked for. A Template's instances share it.
    static AnimationClip& Shared(const std::string& name, const std::function<void(AnimationClip&)>& build);

    /// Drives a property of the descendant at a path of names such as "Body/Eye". The keys are in the order of their
    /// times.
    template <class T>
    AnimationClip& Animate(std::string path, const AnimatedProperty<T>& property,
                           std::initializer_list<Keyframe<std::type_identity_t<T>>> keys)
    {
        AnimationTrack track{.path = std::move(path), .property = property.Access()};
        for (const Keyframe<T>& key : keys)
            track.keys.push_back(
                {key.time, property.Pack(key.value), std::same_as<T, bool> ? Easing::Step : key.easing});
        return AddTrack(std::move(track));
    }

    /// Drives a property of the object that plays the clip.
    template <class T>
    AnimationClip& Animate(const AnimatedProperty<T>& property,
                           std::initializer_list<Keyframe<std::type_identity_t<T>>> keys)
    {
        static_assert(!std::same_as<T, bool>, "An object that is switched off could not go on playing; use an event.");
        return Animate({}, property, keys);
    }

    /// Calls a method of the nearest such component on the playing object or above it.
    template <class Receiver, class Result>
    AnimationClip& At(float time, Result (Receiver::*handler)())
    {
        return At(time, [handler](SceneObject& object) { (NearestTo<Receiver>(object).*handler)(); });
    }

    template <class Receiver, class Result>
    AnimationClip& At(float time, Result (Receiver::*handler)() const)
    {
        return At(time, [handler](SceneObject& object) { (NearestTo<Receiver>(object).*handler)(); });
    }

    AnimationClip& At(float time, std::function<void(SceneObject&)> call);
    AnimationClip& Loop();

    /// Makes it last at least this long. Otherwise it ends with its last key or event.
    AnimationClip& LastFor(float seconds);

    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping && _length > 0; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }

    /// In the order of their times.
    const std::vector<AnimationEvent>& Events() const { return _events; }

private:
    template <class Receiver>
    static Receiver& NearestTo(const SceneObject& object)
    {
        Receiver* receiver = object.FindInParents<Receiver>();
        if (receiver == nullptr)
            ThrowMissingReference(typeid(Receiver));
        return *receiver;
    }

    AnimationClip& AddTrack(AnimationTrack track);

    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
    float _length = 0;
    bool _isLooping = false;
};

} // namespace Olvane::Platform
