#pragma once

#include "platform/Audio/AudioMixer.h"

namespace Olvane::Platform
{

/// One channel of a mixer, made by `AudioMixer::AddGroup`. Its volume applies to the sources that are routed to it.
class AudioMixerGroup final : public Asset
{
public:
    AudioMixerGroup(AudioMixer& mixer, std::string volumeParameter)
        : _mixer(mixer), _volumeParameter(std::move(volumeParameter))
    {
    }

    AudioMixer& Mixer() const { return *_mixer; }

    /// Its volume as a factor. A group only attenuates: above 0 dB this stays 1.
    float Gain() const;

private:
    Ref<AudioMixer> _mixer;
    std::string _volumeParameter;
};

} // namespace Olvane::Platform
