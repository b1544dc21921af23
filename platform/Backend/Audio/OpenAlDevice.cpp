/*
 * Opens an OpenAL device, real or loopback, makes its context current and creates voices on it.
 * Long clips are streamed from their file; short ones are decoded whole at their first play and
 * kept by path for later ones. Buffers and sources belong to the context, so they have to go
 * before it does.
 */
#include "platform/Backend/Audio/OpenAlDevice.h"

#include "platform/Audio/AudioClip.h"
#include "platform/Backend/Audio/BufferedVoice.h"
#include "platform/Backend/Audio/MutedStandardError.h"
#include "platform/Backend/Audio/StreamedVoice.h"
#include "platform/Core/EngineLog.h"

namespace Olvane::Platform
{

namespace
{

/// In seconds. Anything longer is music, which would take too long to decode at once and too much memory to keep.
constexpr double LongestBufferedClip = 5;

// Extension functions are found by name at run time. The caller must name the pointer type that
// fits, since the cast checks nothing.
template <class Function>
Function AlcExtension(const char* name)
{
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

/// With no sound card the drivers print a screenful of complaints, where one warning says it all.
ALCdevice* OpenOutputQuietly()
{
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

} // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenDefault()
{
    return Open(OpenOutputQuietly(), {});
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback()
{
    return Open(AlcExtension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                 LoopbackSampleRate});
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(ALCdevice* device, std::vector<ALCint> attributes)
{
    // The list consists of pairs closed by a single 0, so callers pass theirs without the 0 and
    // these come last.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    // Stays null both when no device opened and when the context failed; only in the second case
    // is there a device to close.
    ALCcontext* context = device != nullptr ? alcCreateContext(device, attributes.data()) : nullptr;
    if (context == nullptr)
    {
        if (device != nullptr)
            alcCloseDevice(device);
        EngineLog::Warning("There is no sound device, so the game will be silent.");
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Distance does not weaken a sound, so its loudness follows from the gain alone.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice()
{
    // Buffers can be deleted only while the context is current. The context is then released
    // before it is destroyed, and the device closes last.
    _decodedClips.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::unique_ptr<Voice> OpenAlDevice::Play(const AudioClip& clip, double offset, const VoiceSettings& settings)
{
    // A temporary source tries whether one is to be had. It is gone by the end of the condition,
    // which frees its place for the voice made below.
    if (!OpenAlSource().Exists())
        return nullptr;

    std::unique_ptr<Voice> voice;
    if (clip.Length() > LongestBufferedClip)
        voice = std::make_unique<StreamedVoice>(clip.File(), offset);
    else
        voice = std::make_unique<BufferedVoice>(Decoded(clip.File()), offset);
    // Gives the voice its settings at once instead of at the next frame's update.
    voice->Update(settings);
    return voice;
}

void OpenAlDevice::RenderLoopback(std::span<float> samples)
{
    const auto render = AlcExtension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    // The function counts frames of two samples: a span of 2048 floats is 1024 frames.
    render(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

const OpenAlBuffer& OpenAlDevice::Decoded(const std::filesystem::path& path)
{
    if (const auto known = _decodedClips.find(path); known != _decodedClips.end())
        return known->second;

    // All reading comes before the map entry is made, so a file that throws leaves no empty buffer
    // behind for the next call to find.
    SoundFile file(path);
    std::vector<float> samples(static_cast<std::size_t>(file.FrameCount() * file.Channels()));
    // Drops the rest when fewer samples were read than the frame count promised.
    samples.resize(file.Read(samples));
    // The entry is built in place, as a buffer cannot be copied. Map entries do not move, so the
    // reference stays valid when more clips are added.
    const OpenAlBuffer& buffer = _decodedClips[path];
    buffer.Fill(samples, file);
    return buffer;
}

} // namespace Olvane::Platform
