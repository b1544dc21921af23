/*
 * Builds clips and works out the value of a track at a given time. Tracks and events are checked
 * as they are added and kept in order of time, which both the lookup here and the playing rely on.
 * Adding either one also stretches the clip to reach it.
 */
#include "platform/Animation/AnimationClip.h"

#include "platform/Core/Exceptions.h"
#include "platform/Core/PerEngine.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Olvane::Platform
{

namespace
{

struct SharedClips
{
    std::map<std::string, Ref<AnimationClip>> byName;
};

// Serves keys and events alike. Equal times are not earlier than each other, so keys that share a
// time pass the check for order.
constexpr auto IsEarlier = [](const auto& a, const auto& b) { return a.time < b.time; };

} // namespace

AnimatedValue AnimationTrack::ValueAt(float time) const
{
    // Finds the first key strictly later than the time, so of two keys at one time the second
    // counts from that moment on, which makes a jump.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // With keys of 0 at 0 s and 1 at 0.3 s, a linear track gives 0.5 at 0.15 s. The divisor is
    // above zero, since `next` is later than the time and `last` is not.
    return glm::mix(last.value, next->value, Ease(next->easing, (time - last.time) / (next->time - last.time)));
}

AnimationClip& AnimationClip::Create(std::string name)
{
    return Asset::Create<AnimationClip>(std::move(name));
}

AnimationClip& AnimationClip::Shared(const std::string& name, const std::function<void(AnimationClip&)>& build)
{
    // A map's references survive insertions, so `build` may itself ask for other shared clips.
    Ref<AnimationClip>& shared = PerEngine<SharedClips>().byName[name];
    if (!shared)
    {
        AnimationClip& clip = Create(name);
        build(clip);
        // Stored only once it is built: if `build` throws, the next request builds it anew.
        shared = clip;
    }
    return *shared;
}

AnimationClip& AnimationClip::At(float time, std::function<void(SceneObject&)> call)
{
    // Written as a negation so that NaN is refused too.
    if (!(time >= 0))
        throw ArgumentOutOfRangeException("time");
    AnimationEvent event{time, std::move(call)};
    // Goes behind events of the same time, so those are called in the order in which they were
    // added.
    const auto place = std::upper_bound(_events.begin(), _events.end(), event, IsEarlier);
    _events.insert(place, std::move(event));
    return LastFor(time);
}

AnimationClip& AnimationClip::Loop()
{
    _isLooping = true;
    return *this;
}

AnimationClip& AnimationClip::LastFor(float seconds)
{
    _length = std::max(_length, seconds);
    return *this;
}

AnimationClip& AnimationClip::AddTrack(AnimationTrack track)
{
    // `ValueAt` and the `back()` below both need at least one key.
    if (track.keys.empty() || !std::is_sorted(track.keys.begin(), track.keys.end(), IsEarlier))
        throw ArgumentException(fmt::format("A track of the clip '{}' needs keys in order of time.", Name()), "keys");
    return LastFor(_tracks.emplace_back(std::move(track)).keys.back().time);
}

} // namespace Olvane::Platform
