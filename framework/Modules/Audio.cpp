/*
 * Plays clips on pools of sources, one channel for each audio type, and raises events when clips
 * start and stop. A play call looks the clip up by name, takes an idle source or adds one to the
 * pool, starts it and marks it. Each frame moves a music fade forward and then polls one channel
 * for marked sources that no longer play, so a stop is reported some frames late.
 * `OnSingletonInstantiating` must run before a volume is read or a random clip is picked, because
 * it creates the first sources and collects the names.
 */
#include "framework/Modules/Audio.h"

#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Random.h"
#include "platform/Core/Time.h"

#include <algorithm>

namespace Olvane::Engine
{
inline namespace Modules
{

namespace
{

// `IsKnown` compares a type's number with the size of this list, so the list must name every type
// and the enum must count up from 0 without gaps.
constexpr std::array AudioTypes{Audio::AudioType::Effect, Audio::AudioType::LoopEffect, Audio::AudioType::Music};

/// Lifts a time scale of 0 for as long as it lives, so that a clip is never started in stopped time.
class RunningTime
{
public:
    RunningTime()
    {
        // The member's initializer has read the scale before this body runs, so the destructor
        // still knows that time was stood still.
        if (_wasStopped)
            Time::SetScale(1);
    }

    RunningTime(const RunningTime&) = delete;
    RunningTime& operator=(const RunningTime&) = delete;

    ~RunningTime()
    {
        // Of two nested guards only the outer one saw a scale of 0, so the inner one leaves time
        // running when it ends.
        if (_wasStopped)
            Time::SetScale(0);
    }

private:
    bool _wasStopped = Time::Scale() == 0;
};

// The list must not be empty, since there would be no element to refer to. `PickClipIndex` tests
// for that, and a group's list is created together with its first clip.
template <class T>
const T& PickAtRandom(const std::vector<T>& choices)
{
    return choices[static_cast<std::size_t>(Random().Range(0, static_cast<int>(choices.size())))];
}

} // namespace

void Audio::Serialize(Archive& archive)
{
    // The group index and the lists of clip names are not stored, because
    // `OnSingletonInstantiating` derives them from these fields.
    archive.Field("EffectClipLibrary", EffectClipLibrary);
    archive.Field("LoopEffectClipLibrary", LoopEffectClipLibrary);
    archive.Field("MusicClipLibrary", MusicClipLibrary);
    archive.Field("ClipGroups", ClipGroups);
    archive.Field("PauseEffects", PauseEffects);
    archive.Field("PauseLoopEffects", PauseLoopEffects);
    archive.Field("PauseMusic", PauseMusic);
}

void Audio::OnSingletonInstantiating()
{
    for (Channel& channel : _channels)
    {
        // Needed even without a library, because `VolumeOf` reads the first source of a type that
        // has no mixer group.
        AddSource(channel);
        if (const auto& library = this->*channel.library)
            channel.clipNames = library->Keys();
    }
    // Turns the map round: if clips a and b both name group x, then x gets a list with a and b.
    for (const auto& [clip, group] : ClipGroups)
        _groupClips[group].push_back(clip);
}

void Audio::OnFrame()
{
    StepFade();
    // Takes the types in turn: frame 7 gives 7 % 3 = 1, the loop effects.
    PollStoppedClips(AudioTypes[static_cast<std::size_t>(Time::FrameCount()) % AudioTypes.size()]);
}

void Audio::AddEffectsAudioMixerGroup(Ref<AudioMixerGroup> audioMixerGroup, std::string volumeParamName)
{
    AddMixerGroup(AudioType::Effect, AudioType::Music, audioMixerGroup, std::move(volumeParamName));
}

void Audio::AddLoopEffectsAudioMixerGroup(Ref<AudioMixerGroup> audioMixerGroup, std::string volumeParamName)
{
    AddMixerGroup(AudioType::LoopEffect, AudioType::LoopEffect, audioMixerGroup, std::move(volumeParamName));
}

void Audio::AddMusicAudioMixerGroup(Ref<AudioMixerGroup> audioMixerGroup, std::string volumeParamName)
{
    AddMixerGroup(AudioType::Music, AudioType::Effect, audioMixerGroup, std::move(volumeParamName));
}

/// The group must not be the one that `rival` has.
void Audio::AddMixerGroup(AudioType type, AudioType rival, Ref<AudioMixerGroup> group, std::string volumeParamName)
{
    if (!group)
        throw ArgumentNullException("audioMixerGroup");
    if (const auto& taken = ChannelOf(rival).mixerGroup; taken && taken->Item1() == group)
        throw Exception(fmt::format(Texts::Errors::ObjectAlreadyAssigned, "audioMixerGroup"));

    Channel& channel = ChannelOf(type);
    channel.mixerGroup.emplace(group, std::move(volumeParamName));
    // Moves the existing sources over, while later ones get the group in `AddSource`. A volume set
    // earlier on a source would otherwise still scale what the mixer does.
    for (const PooledSource& pooled : channel.pool)
    {
        pooled.source->SetMixerGroup(group.Get());
        pooled.source->SetVolume(1);
    }
}

float Audio::VolumeOf(AudioType type) const
{
    const Channel& channel = ChannelOf(type);
    if (const auto& mixed = channel.mixerGroup)
        return mixed->Item1()->Mixer().Parameter(mixed->Item2()).value_or(MutedAttenuation);
    // The first source speaks for the whole pool, as `SetVolumeOf` writes to all of them and
    // `PlayClip` brings a new one into line.
    return channel.pool.at(0).source->Volume();
}

void Audio::SetVolumeOf(AudioType type, float volume)
{
    const Channel& channel = ChannelOf(type);
    if (const auto& mixed = channel.mixerGroup)
        mixed->Item1()->Mixer().SetParameter(mixed->Item2(), volume);
    else
        for (const PooledSource& pooled : channel.pool)
            pooled.source->SetVolume(volume);
}

bool Audio::PlayClipFromLibrary(AudioType audioType, std::string_view clipName, std::optional<Vector3> position,
                                float timeOffset, float spatialBlend)
{
    // An unknown type ends here as well, because `LibraryOf` answers it with null. A name that the
    // library lacks only gives false.
    if (LibraryOf(audioType) == nullptr)
        throw Exception(fmt::format(Texts::Errors::ObjectCannotBeNull, "library"));
    const Ref<AudioClip>* clip = LibraryOf(audioType)->Find(clipName);
    if (clip == nullptr)
        return false;
    PlayClip(audioType, *clip, position.value_or(Vector3(0)), timeOffset, spatialBlend);
    return true;
}

bool Audio::PlayRandomClipFromGroup(AudioType audioType, std::string_view groupName, std::optional<Vector3> position,
                                    float timeOffset)
{
    if (_groupClips.Count() == 0)
        throw NullReferenceException(fmt::format(Texts::Errors::ObjectCannotBeNull, "ClipGroups"));
    const std::vector<std::string>* clipNames = _groupClips.Find(groupName);
    if (clipNames == nullptr)
        return false;
    // `PlayClip` has its own guard, but that one ends before `ClipStarted` is raised. With this
    // one, time also runs for the listeners.
    const RunningTime runningTime;
    return PlayClipFromLibrary(audioType, PickAtRandom(*clipNames), position, timeOffset);
}

bool Audio::PlayRandomClipFromLibrary(AudioType audioType, std::optional<Vector3> position, float timeOffset,
                                      const std::vector<std::string>& excludeClips)
{
    if (!IsKnown(audioType))
        return false;
    Channel& channel = ChannelOf(audioType);
    const std::optional<std::size_t> index = PickClipIndex(channel, excludeClips);
    if (!index)
        return false;
    // Set before playing, so a `ClipStarted` listener that asks for another random clip already
    // avoids this one.
    channel.lastClipIndex = index;
    return PlayClipFromLibrary(audioType, channel.clipNames[*index], position, timeOffset);
}

std::optional<std::size_t> Audio::PickClipIndex(const Channel& channel, const std::vector<std::string>& excludeClips)
{
    std::vector<std::size_t> candidates;
    for (std::size_t index = 0; index < channel.clipNames.size(); ++index)
        if (std::ranges::count(excludeClips, channel.clipNames[index]) == 0)
            candidates.push_back(index);
    if (candidates.empty())
        return {};
    // With candidates 0, 1 and 2 and a last pick of 1, the draw is between 0 and 2; if 1 is the
    // only candidate, it is played again. Before the first pick `lastClipIndex` is empty, equals
    // no index and removes nothing.
    if (candidates.size() > 1)
        std::erase(candidates, channel.lastClipIndex);
    return PickAtRandom(candidates);
}

void Audio::PlayClip(AudioType type, Ref<AudioClip> clip, Vector3 position, float timeOffset, float spatialBlend)
{
    if (!clip)
        throw ArgumentNullException("clip");
    {
        const RunningTime runningTime;
        PooledSource& pooled = TakeSource(type);
        AudioSource& source = *pooled.source;
        source.SetSpatialBlend(spatialBlend);
        source.SetClip(clip.Get());
        // With a mixer group the volume lies in the group's parameter. Without one, a source that
        // was just added does not have the type's volume yet.
        source.SetVolume(ChannelOf(type).mixerGroup ? 1 : VolumeOf(type));
        if (timeOffset != 0)
            source.SetPlaybackPosition(timeOffset);
        source.Owner().SetPosition(position);
        source.Play();
        pooled.isMarkedPlaying = true;
    }
    // Raised after the block, when the time scale is restored and the reference into the pool is
    // out of use. A listener may start another clip, and the growing pool would leave that
    // reference dangling.
    ClipStarted.Raise(type);
}

Audio::PooledSource& Audio::TakeSource(AudioType type)
{
    Channel& channel = ChannelOf(type);
    const auto idle =
        std::ranges::find_if(channel.pool, [](const PooledSource& pooled) { return !pooled.source->IsPlaying(); });
    // Either way the result refers into the pool's vector and is good only until the next source
    // is added.
    PooledSource& taken = idle != channel.pool.end() ? *idle : AddSource(channel);
    taken.source->SetLoops(type == AudioType::LoopEffect);
    return taken;
}

Audio::PooledSource& Audio::AddSource(Channel& channel)
{
    // The number comes from the pool's size before the new source is in it, so the first effect
    // source is called "effectsAudioSource1".
    SceneObject& object = Owner().CreateChild(fmt::format("{}{}", channel.sourceName, channel.pool.size() + 1));
    auto& source = object.Add<AudioSource>();
    if (channel.mixerGroup)
        source.SetMixerGroup(channel.mixerGroup->Item1().Get());
    return channel.pool.emplace_back(PooledSource{source});
}

void Audio::StopClip(std::string_view clipName, std::optional<AudioType> audioType)
{
    // A miss in the given type is not the end: the clip may still be found and stopped in another
    // type.
    if (audioType && TryStopClip(*audioType, clipName))
        return;
    for (const AudioType type : AudioTypes)
        if (TryStopClip(type, clipName))
            return;
}

bool Audio::TryStopClip(AudioType type, std::string_view clipName)
{
    const Ref<AudioClip>* clip = LibraryOf(type) != nullptr ? LibraryOf(type)->Find(clipName) : nullptr;
    if (clip == nullptr)
        return false;
    for (const PooledSource& pooled : ChannelOf(type).pool)
    {
        AudioSource& source = *pooled.source;
        if (source.Clip() == clip->Get() && (source.IsPlaying() || source.IsPaused()))
        {
            // The mark is left alone, so if it is still set, the next poll of this type raises
            // `ClipStopped`.
            source.Stop();
            return true;
        }
    }
    return false;
}

void Audio::StopAllClips(AudioType audioType, bool triggerClipStoppedAction)
{
    if (!IsKnown(audioType))
        throw ArgumentNullException("audioType");
    for (PooledSource& pooled : ChannelOf(audioType).pool)
    {
        // Without its mark a source is passed over by the poll. The one event below then stands
        // for all the stops, or there is none if the caller asked for silence.
        pooled.isMarkedPlaying = false;
        pooled.source->Stop();
    }
    if (triggerClipStoppedAction)
        ClipStopped.Raise(audioType);
}

void Audio::SetPause(bool pauseStatus)
{
    for (const Channel& channel : _channels)
    {
        if (!(this->*channel.isPausable))
            continue;
        for (const PooledSource& pooled : channel.pool)
        {
            if (pauseStatus)
                pooled.source->Pause();
            else
                pooled.source->Resume();
        }
    }
}

void Audio::FadeMusic(float duration, float targetVolume)
{
    // Replaces a fade that is under way and starts from the volume reached so far, so there is no
    // jump.
    _musicFade = Fade{duration, MusicVolume(), targetVolume};
}

void Audio::StepFade()
{
    if (!_musicFade)
        return;
    Fade& fade = *_musicFade;
    fade.time += Time::UnscaledFrameTime();

    // A duration of 0 is over on the first step, before anything is divided by it. For a fade from
    // 1 to 0 over 2 seconds, 0.5 seconds give 0.5 / 2 = 0.25 and a volume of 0.75.
    const bool isOver = !(fade.time < fade.duration);
    SetMusicVolume(std::lerp(fade.startVolume, fade.targetVolume, isOver ? 1 : fade.time / fade.duration));
    if (isOver)
        _musicFade.reset();
}

void Audio::PollStoppedClips(AudioType type)
{
    // By index, because a listener may start a clip and so lengthen the pool.
    std::vector<PooledSource>& pool = ChannelOf(type).pool;
    // Counted once, so sources that a listener adds wait for a later poll.
    const std::size_t count = pool.size();
    for (std::size_t index = 0; index < count; ++index)
    {
        if (!pool[index].isMarkedPlaying || pool[index].source->IsPlaying())
            continue;
        // Cleared before the event, because a listener may start a new clip on this very source,
        // and the mark of that clip must survive.
        pool[index].isMarkedPlaying = false;
        ClipStopped.Raise(type);
    }
}

bool Audio::IsKnown(AudioType type)
{
    // The cast turns a negative number into a huge one, so this one comparison rejects both ends.
    return static_cast<std::size_t>(type) < AudioTypes.size();
}

const Serialization::StringAudioClipDictionary* Audio::LibraryOf(AudioType type) const
{
    if (!IsKnown(type))
        return nullptr;
    const auto& library = this->*ChannelOf(type).library;
    return library ? &*library : nullptr;
}

} // namespace Modules
} // namespace Olvane::Engine
