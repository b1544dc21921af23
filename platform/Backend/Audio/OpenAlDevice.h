#pragma once

#include "platform/Audio/AudioDevice.h"
#include "platform/Backend/Audio/OpenAlBuffer.h"

#include <AL/alc.h>

#include <map>
#include <vector>

namespace Olvane::Platform
{

/// Mixes the voices with OpenAL, through a limiter so that many loud sounds at once do not clip. One at a time.
class OpenAlDevice final : public AudioDevice
{
public:
    static constexpr int LoopbackSampleRate = 44100;

    /// The machine's sound output. Without one it logs a warning and returns null.
    static std::unique_ptr<OpenAlDevice> OpenDefault();

    /// A device that is heard only through `RenderLoopback`.
    static std::unique_ptr<OpenAlDevice> OpenLoopback();

    ~OpenAlDevice() override;

    std::unique_ptr<Voice> Play(const AudioClip& clip, double offset, const VoiceSettings& settings) override;

    /// Mixes the next stretch of time into samples, left and right by turns.
    void RenderLoopback(std::span<float> samples);

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

    static std::unique_ptr<OpenAlDevice> Open(ALCdevice* device, std::vector<ALCint> attributes);
    const OpenAlBuffer& Decoded(const std::filesystem::path& path);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::filesystem::path, OpenAlBuffer> _decodedClips;
};

} // namespace Olvane::Platform
