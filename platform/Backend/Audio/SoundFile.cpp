/*
 * Decodes through libsndfile into floats, starting wherever the last Read ended or Seek moved to.
 */
#include "platform/Backend/Audio/SoundFile.h"

#include "platform/Core/ResourceFailure.h"

#include <algorithm>

namespace Olvane::Platform
{

SoundFile::SoundFile(const std::filesystem::path& path) : _file(sf_open(path.c_str(), SFM_READ, &_info), &sf_close)
{
    if (!_file || _info.channels > 2 || _info.frames <= 0 || _info.frames == SF_COUNT_MAX)
        FailOnResource(path);
}

void SoundFile::Seek(double seconds)
{
    // Clamped because libsndfile refuses to seek past the end; from the end itself, Read returns
    // 0.
    sf_seek(_file.get(), std::min(static_cast<sf_count_t>(seconds * SampleRate()), _info.frames), SEEK_SET);
}

std::size_t SoundFile::Read(std::span<float> samples)
{
    return static_cast<std::size_t>(sf_read_float(_file.get(), samples.data(), std::ssize(samples)));
}

} // namespace Olvane::Platform
