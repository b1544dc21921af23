/*
 * Gives a decoded buffer a source of its own, set to the starting offset, and hands later settings
 * to that source. The buffer is only referred to by name, so it must outlive the voice.
 */
#pragma once

#include "platform/Backend/Audio/OpenAlBuffer.h"
#include "platform/Backend/Audio/OpenAlSource.h"

namespace Olvane::Platform
{

/// Plays a short clip that has been decoded whole.
class BufferedVoice final : public Voice
{
public:
    BufferedVoice(const OpenAlBuffer& buffer, double offset)
    {
        alSourcei(_source.Name(), AL_BUFFER, static_cast<ALint>(buffer.Name()));
        alSourcef(_source.Name(), AL_SEC_OFFSET, static_cast<float>(offset));
    }

    void Update(const VoiceSettings& settings) override
    {
        // Set at every update, so a change of looping reaches a sound that is already playing.
        alSourcei(_source.Name(), AL_LOOPING, settings.loops ? AL_TRUE : AL_FALSE);
        _source.Apply(settings);
    }

private:
    OpenAlSource _source;
};

} // namespace Olvane::Platform
