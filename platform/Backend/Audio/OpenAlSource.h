#pragma once

#include "platform/Audio/AudioDevice.h"

#include <AL/al.h>

namespace Olvane::Platform
{

/// One of the device's limited number of sources. It must go before the buffers that it plays.
class OpenAlSource
{
public:
    OpenAlSource();
    OpenAlSource(const OpenAlSource&) = delete;
    OpenAlSource& operator=(const OpenAlSource&) = delete;
    ~OpenAlSource();

    /// False when the device had none left.
    bool Exists() const { return _name != 0; }
    ALuint Name() const { return _name; }
    ALint Get(ALenum property) const;

    /// Sets the gain and the pan, and starts, pauses or resumes. A source that has run out stays stopped.
    void Apply(const VoiceSettings& settings) const;

private:
    ALuint _name = 0;
};

} // namespace Olvane::Platform
