/*
 * Owns one OpenAL buffer from construction to destruction, both of which need a current context.
 * It cannot be copied, as two owners would delete the same name.
 */
#pragma once

#include "platform/Backend/Audio/SoundFile.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Olvane::Platform
{

/// Decoded samples in the device's keeping.
class OpenAlBuffer
{
public:
    OpenAlBuffer() { alGenBuffers(1, &_name); }
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
    ~OpenAlBuffer() { alDeleteBuffers(1, &_name); }

    ALuint Name() const { return _name; }

    // OpenAL copies the samples, so the caller may let go of them afterwards. Any channel count
    // other than one is passed as stereo, left and right by turns.
    void Fill(std::span<const float> samples, const SoundFile& origin) const
    {
        alBufferData(_name, origin.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), origin.SampleRate());
    }

private:
    ALuint _name = 0;
};

} // namespace Olvane::Platform
