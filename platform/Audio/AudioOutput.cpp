/*
 * Holds one device per engine and, at each update, has the running sources pass their present
 * settings to their voices. Without a device no source has a voice, so there is nothing to do.
 */
#include "platform/Audio/AudioOutput.h"

#include "platform/Audio/AudioSource.h"
#include "platform/Core/PerEngine.h"
#include "platform/Scene/RunningList.h"

namespace Olvane::Platform
{

AudioOutput& AudioOutput::Current()
{
    return PerEngine<AudioOutput>();
}

void AudioOutput::Update()
{
    if (_device)
        RunningList<AudioSource>::Current().ForEach([](AudioSource& source) { source.UpdateVoice(); });
}

} // namespace Olvane::Platform
