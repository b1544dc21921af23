#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Containers/Tuple.h"
#include "framework/Serialization/Dictionaries.h"

#include <array>
#include <optional>

namespace Olvane::Platform
{
class AudioMixerGroup;
class AudioSource;
} // namespace Olvane::Platform

namespace Olvane::Engine
{
inline namespace Modules
{

/// Plays clips by name or group from three libraries. Each type of audio has its own volume and its own growing pool
/// of sources, and is asked every third frame which of its clips have stopped. The sources are children of the
/// module's object, so they go when it goes, and what they play stops with them.
class Audio final : public BehaviourAwareSingleton<Audio>
{
public:
    enum class AudioType
    {
        Effect,
        LoopEffect,
        Music
    };

    /// The volume that is reported when a mixer parameter cannot be read.
    static constexpr float MutedAttenuation = -80;

    Event<AudioType> ClipStarted;

    /// Raised when a clip has finished, or has been stopped or paused.
    Event<AudioType> ClipStopped;

    std::optional<Serialization::StringAudioClipDictionary> EffectClipLibrary;
    std::optional<Serialization::StringAudioClipDictionary> LoopEffectClipLibrary;
    std::optional<Serialization::StringAudioClipDictionary> MusicClipLibrary;

    /// From the name of a clip to the name of its group.
    Serialization::StringStringDictionary ClipGroups;

    // The types that `SetPause` pauses.
    bool PauseEffects = false;
    bool PauseLoopEffects = false;
    bool PauseMusic = false;

    // From 0 to 1, or in the mixer's own unit once the type has a mixer group.
    float EffectsVolume() const { return VolumeOf(AudioType::Effect); }
    void SetEffectsVolume(float volume) { SetVolumeOf(AudioType::Effect, volume); }
    float LoopEffectsVolume() const { return VolumeOf(AudioType::LoopEffect); }
    void SetLoopEffectsVolume(float volume) { SetVolumeOf(AudioType::LoopEffect, volume); }
    float MusicVolume() const { return VolumeOf(AudioType::Music); }
    void SetMusicVolume(float volume) { SetVolumeOf(AudioType::Music, volume); }

    // The type's sources then play through the group at full volume, and its volume is the named parameter.
    void AddEffectsAudioMixerGroup(Ref<AudioMixerGroup> audioMixerGroup, std::string volumeParamName);
    void AddLoopEffectsAudioMixerGroup(Ref<AudioMixerGroup> audioMixerGroup, std::string volumeParamName);
    void AddMusicAudioMixerGroup(Ref<AudioMixerGroup> audioMixerGroup, std::string volumeParamName);

    // Each is false when it found no clip to play.
    bool PlayClipFromLibrary(AudioType audioType, std::string_view clipName, std::optional<Vector3> position = {},
                             float timeOffset = 0, float spatialBlend = 0);
    bool PlayRandomClipFromGroup(AudioType audioType, std::string_view groupName, std::optional<Vector3> position = {},
                                 float timeOffset = 0);

    /// Repeats its last pick only when nothing else is left.
    bool PlayRandomClipFromLibrary(AudioType audioType, std::optional<Vector3> position = {}, float timeOffset = 0,
                                   const std::vector<std::string>& excludeClips = {});

    /// Stops the first source on which the clip is playing or paused. The given type is searched first.
    void StopClip(std::string_view clipName, std::optional<AudioType> audioType = {});
    void StopAllClips(AudioType audioType, bool triggerClipStoppedAction = true);
    void SetPause(bool pauseStatus);

    /// Moves the music's volume to the target over that many seconds of real time.
    void FadeMusic(float duration, float targetVolume);

    void Serialize(Archive& archive);

    /// Creates the first sources and takes stock of the libraries and groups.
    void OnSingletonInstantiating() override;

private:
    struct PooledSource
    {
        Ref<AudioSource> source;

        /// A clip was started on it and has not been reported as stopped yet.
        bool isMarkedPlaying = false;
    };

    /// All that is kept for one type of audio.
    struct Channel
    {
        const char* sourceName;
        std::optional<Serialization::StringAudioClipDictionary> Audio::*library;
        bool Audio::*isPausable;

        std::vector<PooledSource> pool;
        std::vector<std::string> clipNames;
        std::optional<std::size_t> lastClipIndex;

        /// The group and the name of its volume parameter.
        std::optional<Containers::Tuple<Ref<AudioMixerGroup>, std::string>> mixerGroup;
    };

    struct Fade
    {
        float duration;
        float startVolume;
        float targetVolume;
        float time = 0;
    };

    void OnFrame() override;

    static bool IsKnown(AudioType type);
    const Serialization::StringAudioClipDictionary* LibraryOf(AudioType type) const;
    Channel& ChannelOf(AudioType type) { return _channels.at(static_cast<std::size_t>(type)); }
    const Channel& ChannelOf(AudioType type) const { return _channels.at(static_cast<std::size_t>(type)); }

    float VolumeOf(AudioType type) const;
    void SetVolumeOf(AudioType type, float volume);
    void AddMixerGroup(AudioType type, AudioType rival, Ref<AudioMixerGroup> group, std::string volumeParamName);

    PooledSource& AddSource(Channel& channel);
    PooledSource& TakeSource(AudioType type);
    void PlayClip(AudioType type, Ref<AudioClip> clip, Vector3 position, float timeOffset, float spatialBlend);
    static std::optional<std::size_t> PickClipIndex(const Channel& channel,
                                                    const std::vector<std::string>& excludeClips);
    bool TryStopClip(AudioType type, std::string_view clipName);

    void StepFade();
    void PollStoppedClips(AudioType type);

    std::array<Channel, 3> _channels{{
        {"effectsAudioSource", &Audio::EffectClipLibrary, &Audio::PauseEffects},
        {"loopEffectsAudioSource", &Audio::LoopEffectClipLibrary, &Audio::PauseLoopEffects},
        {"musicAudioSource", &Audio::MusicClipLibrary, &Audio::PauseMusic},
    }};
    Containers::OrderedDictionary<std::string, std::vector<std::string>> _groupClips;
    std::optional<Fade> _musicFade;
};

} // namespace Modules
} // namespace Olvane::Engine
