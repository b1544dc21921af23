/*
 * Update keeps the source supplied: it takes back the buffers that have been heard, refills them
 * from the file and only then applies the settings, which may start playback.
 */
#include "platform/Backend/Audio/StreamedVoice.h"

namespace Olvane::Platform
{

StreamedVoice::StreamedVoice(const std::filesystem::path& file, double offset)
    : _file(file), _samples(FramesPerBuffer * static_cast<std::size_t>(_file.Channels()))
{
    if (offset > 0)
        _file.Seek(offset);
}

void StreamedVoice::Update(const VoiceSettings& settings)
{
    // The state is read first: a source that stops after this has all its buffers dropped in the next frame.
    const bool hasRunDry = _source.Get(AL_SOURCE_STATE) == AL_STOPPED;
    DropPlayedBuffers();
    // Apply does not start a stopped source, so one that ran dry is rewound to its initial state.
    if (hasRunDry)
        alSourceRewind(_source.Name());

    int queued = _source.Get(AL_BUFFERS_QUEUED);
    while (queued < BufferCount && QueueNextBuffer(settings.loops))
        ++queued;
    if (queued > 0)
        _source.Apply(settings);
}

void StreamedVoice::DropPlayedBuffers()
{
    std::array<ALuint, BufferCount> played{};
    alSourceUnqueueBuffers(_source.Name(), _source.Get(AL_BUFFERS_PROCESSED), played.data());
}

bool StreamedVoice::QueueNextBuffer(bool loops)
{
    std::size_t count = _file.Read(_samples);
    if (count == 0 && loops)
    {
        _file.Seek(0);
        count = _file.Read(_samples);
    }
    if (count == 0)
        return false;

    // Buffers are unqueued in the order they were queued, so the oldest slot is free: after 0 to 2
    // are dropped, 0 comes next.
    const OpenAlBuffer& buffer = _ring[_nextInRing++ % _ring.size()];
    buffer.Fill(std::span(_samples).first(count), _file);
    const ALuint name = buffer.Name();
    alSourceQueueBuffers(_source.Name(), 1, &name);
    return true;
}

} // namespace Olvane::Platform
