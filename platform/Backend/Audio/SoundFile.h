#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Olvane::Platform
{

/// Decodes a mono or stereo sound file, piece by piece.
class SoundFile
{
public:
    /// Throws `FatalException` when the file cannot be decoded.
    explicit SoundFile(const std::filesystem::path& path);

    int Channels() const { return _info.channels; }
    int SampleRate() const { return _info.samplerate; }
    std::int64_t FrameCount() const { return _info.frames; }

    void Seek(double seconds);

    /// Fills as much as is left with interleaved samples, and returns how many those were.
    std::size_t Read(std::span<float> samples);

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file;
};

} // namespace Olvane::Platform
