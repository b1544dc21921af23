#pragma once

#include "platform/Backend/Audio/OpenAlBuffer.h"
#include "platform/Backend/Audio/OpenAlSource.h"

#include <array>
#include <vector>

namespace Olvane::Platform
{

/// Plays a long clip through a ring of small buffers, decoding a second or so ahead of what is heard.
class StreamedVoice final : public Voice
{
public:
    StreamedVoice(const std::filesystem::path& file, double offset);

    void Update(const VoiceSettings& settings) override;

private:
    static constexpr int BufferCount = 12;
    static constexpr std::size_t FramesPerBuffer = 4096;

    void DropPlayedBuffers();

    /// False at the end of a clip that does not loop.
    bool QueueNextBuffer(bool loops);

    SoundFile _file;
    std::vector<float> _samples;
    std::array<OpenAlBuffer, BufferCount> _ring;
    std::size_t _nextInRing = 0;
    OpenAlSource _source;
};

} // namespace Olvane::Platform
