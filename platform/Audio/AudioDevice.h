#pragma once

#include <memory>

namespace Olvane::Platform
{

class AudioClip;

struct VoiceSettings
{
    float gain = 1;

    /// From -1, left, to 1, right. A stereo clip keeps its own image.
    float pan = 0;
    bool loops = false;
    bool isPaused = false;
};

/// One playing of a clip on a device. It falls silent when it is destroyed, which must be before its device is.
class Voice
{
public:
    virtual ~Voice() = default;

    /// Due every frame, changed or not: this is also when a long clip is read on.
    virtual void Update(const VoiceSettings& settings) = 0;
};

/// What makes clips heard. Nothing is ever read back from it, so the game behaves the same without one.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    /// Starts `offset` seconds into the clip. Null when the device has no voice to spare. Throws `FatalException` for
    /// a file that cannot be decoded.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, double offset, const VoiceSettings& settings) = 0;
};

} // namespace Olvane::Platform
