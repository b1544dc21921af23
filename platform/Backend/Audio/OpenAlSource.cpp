#include "platform/Backend/Audio/OpenAlSource.h"

#include <AL/alext.h>

#include <cmath>
#include <numbers>

namespace Olvane::Platform
{

OpenAlSource::OpenAlSource()
{
    alGenSources(1, &_name);
    alSourcei(_name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

OpenAlSource::~OpenAlSource()
{
    alDeleteSources(1, &_name);
}

ALint OpenAlSource::Get(ALenum property) const
{
    ALint value = 0;
    alGetSourcei(_name, property, &value);
    return value;
}

void OpenAlSource::Apply(const VoiceSettings& settings) const
{
    // Sources stand on an arc in front of the listener that stops short of the speakers, so no sound is in one ear
    // only.
    constexpr float WidestAngle = std::numbers::pi_v<float> / 9;
    const float angle = settings.pan * WidestAngle;
    alSource3f(_name, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcef(_name, AL_GAIN, settings.gain);

    const ALint state = Get(AL_SOURCE_STATE);
    if (settings.isPaused && state == AL_PLAYING)
        alSourcePause(_name);
    else if (!settings.isPaused && (state == AL_INITIAL || state == AL_PAUSED))
        alSourcePlay(_name);
}

} // namespace Olvane::Platform
