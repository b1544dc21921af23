#pragma once

#include "platform/Audio/AudioDevice.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{

class AudioClip;
class AudioMixerGroup;

/// Plays one clip at a time from where its object is. It keeps its own clock, in real time, so it does the same with
/// any time scale and with no device. Disabling it stops it, and in the background it is not heard.
class AudioSource final : public SceneComponent
{
public:
    AudioClip* Clip() const { return _clip.Get(); }

    /// Stops whatever was playing.
    void SetClip(AudioClip* clip);

    /// Starts from the beginning, or from the playback position set since the last start. Needs a clip, and the source
    /// to be running.
    void Play();
    void Stop();
    void Pause();

    /// Only a paused source goes on.
    void Resume();

    /// False when stopped, finished or paused.
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }

    /// Seconds into the clip. Set while playing it jumps there; otherwise it is where the next start or resume begins.
    double PlaybackPosition() const;
    void SetPlaybackPosition(double seconds);

    void SetLoops(bool loops);

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// From 0, the same from anywhere, to 1, heard from the side of the screen that its object is on.
    void SetSpatialBlend(float blend);

    AudioMixerGroup* MixerGroup() const { return _mixerGroup.Get(); }
    void SetMixerGroup(AudioMixerGroup* group);

private:
    friend class AudioOutput;

    enum class State
    {
        Stopped,
        Playing,
        Paused
    };

    void OnEnabled() override;
    void OnDisabled() override;

    double UnwrappedPosition() const;
    void RestartClockAt(double position);
    void StopIfFinished();
    void StartVoice();
    void UpdateVoice();
    VoiceSettings CurrentSettings() const;

    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _mixerGroup;
    std::unique_ptr<Voice> _voice;
    State _state = State::Stopped;

    /// The playback position, and the real time at which it was that.
    double _position = 0;
    double _positionTime = 0;
    float _volume = 1;
    float _spatialBlend = 0;
    bool _loops = false;
};

} // namespace Olvane::Platform
