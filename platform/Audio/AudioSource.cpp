/*
 * Stores a position and the real time at which it was reached, and works out the present position
 * from these instead of counting frames. The device's voice follows this clock and is never asked
 * where it is. Starting and seeking make a new voice; pausing, resuming and changed settings go to
 * the existing one through `UpdateVoice`. Code that changes the state or the looping must first
 * settle the clock with `RestartClockAt`.
 */
#include "platform/Audio/AudioSource.h"

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Audio/AudioOutput.h"
#include "platform/Core/Application.h"
#include "platform/Core/Time.h"
#include "platform/Scene/RunningList.h"
#include "platform/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Olvane::Platform
{

void AudioSource::SetClip(AudioClip* clip)
{
    // A stopped source is left alone, since stopping would discard a position set for the next
    // start.
    if (_state != State::Stopped)
        Stop();
    _clip = clip;
}

void AudioSource::Play()
{
    if (!_clip || !IsRunning())
        return;
    // While playing or paused this starts over at 0. That includes a clip that has run out, whose
    // state is still Playing.
    RestartClockAt(_state == State::Stopped ? _position : 0);
    _state = State::Playing;
    StartVoice();
}

void AudioSource::Stop()
{
    _state = State::Stopped;
    _position = 0;
    _voice.reset();
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    // Must precede the change of state, as the running clock is read only while the state is
    // Playing.
    RestartClockAt(PlaybackPosition());
    _state = State::Paused;
    UpdateVoice();
}

void AudioSource::Resume()
{
    if (_state != State::Paused)
        return;
    // Leaves out the time spent paused: paused at 3 seconds and resumed 10 seconds later, it goes
    // on from 3.
    RestartClockAt(_position);
    _state = State::Playing;
    UpdateVoice();
}

bool AudioSource::IsPlaying() const
{
    // Nothing changes the state when a clip runs out; it is this comparison that tells.
    return _state == State::Playing && _clip && (_loops || UnwrappedPosition() < _clip->Length());
}

double AudioSource::PlaybackPosition() const
{
    if (_state != State::Playing)
        return _position;
    // A looping clip of 4 seconds that has run for 9.5 is at 1.5. The check on the length keeps
    // `fmod` from dividing by zero.
    return IsPlaying() && _clip->Length() > 0 ? std::fmod(UnwrappedPosition(), _clip->Length()) : 0;
}

void AudioSource::SetPlaybackPosition(double seconds)
{
    // Otherwise moving the position of a clip that has run out would set it playing again.
    StopIfFinished();
    RestartClockAt(std::isfinite(seconds) ? std::max(seconds, 0.0) : 0);
    if (_state != State::Stopped)
        StartVoice();
}

void AudioSource::SetLoops(bool loops)
{
    if (loops == _loops)
        return;
    // A clip that has run out is stopped before the flag changes, or turning looping on would
    // revive it. The position is wrapped while the old flag still holds: at 9.5 seconds in a 4
    // second loop it becomes 1.5, so that with looping off the last 2.5 seconds still play.
    StopIfFinished();
    RestartClockAt(PlaybackPosition());
    _loops = loops;
}

void AudioSource::SetVolume(float volume)
{
    _volume = LimitedToUnit(volume);
}

void AudioSource::SetSpatialBlend(float blend)
{
    _spatialBlend = LimitedToUnit(blend);
}

void AudioSource::SetMixerGroup(AudioMixerGroup* group)
{
    _mixerGroup = group;
}

void AudioSource::OnEnabled()
{
    RunningList<AudioSource>::Current().Add(*this);
}

void AudioSource::OnDisabled()
{
    Stop();
    RunningList<AudioSource>::Current().Remove(*this);
}

double AudioSource::UnwrappedPosition() const
{
    return _position + (Time::RealTime() - _positionTime);
}

void AudioSource::RestartClockAt(double position)
{
    _position = position;
    _positionTime = Time::RealTime();
}

void AudioSource::StopIfFinished()
{
    if (!_clip || (_state == State::Playing && !IsPlaying()))
        Stop();
}

void AudioSource::StartVoice()
{
    // The old voice goes first, so that the device can use its place for the new one.
    _voice.reset();
    AudioDevice* device = AudioOutput::Current().Device();
    const double offset = PlaybackPosition();
    // A paused source gets a voice too, ready for `Resume`. A position set beyond the end gets
    // none.
    const bool hasSoundLeft = (IsPlaying() || _state == State::Paused) && offset < _clip->Length();
    if (device != nullptr && hasSoundLeft && !_clip->File().empty())
        _voice = device->Play(*_clip, offset, CurrentSettings());
}

void AudioSource::UpdateVoice()
{
    if (_voice)
        _voice->Update(CurrentSettings());
}

VoiceSettings AudioSource::CurrentSettings() const
{
    const Application& application = Application::Current();
    const float groupGain = _mixerGroup ? _mixerGroup->Gain() : 1;
    // The left edge gives -1, the middle 0 and the right edge 1. At three quarters of the width
    // this is 0.5, and a blend of 0.5 makes the pan 0.25.
    const float side = 2 * LimitedToUnit(Owner().Position().x / application.ScreenSize().x) - 1;
    return {.gain = application.IsInBackground() ? 0 : _volume * groupGain,
            .pan = _spatialBlend * side,
            .loops = _loops,
            .isPaused = _state == State::Paused};
}

} // namespace Olvane::Platform
