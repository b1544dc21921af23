/*
 * Gives audio tests an engine that finds its resources in a temporary folder, and helpers to fill
 * that folder with tones and to create sources. A test writes a tone, finds it by the same name as
 * an AudioClip, and hands it to AddSource, which leaves the source stopped.
 */
#pragma once

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <sndfile.h>

#include <cmath>
#include <numbers>

namespace Olvane::Testing
{

/// An engine whose resources are the sounds that the test writes.
class AudioTest : public EngineTest
{
protected:
    static constexpr int SampleRate = 44100;
    static constexpr float ToneLevel = 0.5F;

    AudioTest()
    {
        // The base class is constructed first, so the engine must be restarted for the new path to
        // count.
        host.resourcePath = storeFolder.Path();
        RestartEngine();
    }

    /// Writes a tone of 440 Hz that follows `silence` seconds of nothing.
    std::filesystem::path WriteTone(const std::string& name, double length, double silence = 0) const
    {
        // The samples start as zeros, so the loop can skip the silence; if that is as long as the
        // clip, the file is silent throughout.
        std::vector<float> samples(static_cast<std::size_t>(std::lround(length * SampleRate)));
        for (auto index = static_cast<std::size_t>(silence * SampleRate); index < samples.size(); ++index)
        {
            const double time = static_cast<double>(index) / SampleRate;
            samples[index] = ToneLevel * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * time));
        }

        std::filesystem::path path = storeFolder.Path() / (name + ".ogg");
        // One channel, because OpenAL places only mono sounds in space.
        SF_INFO format{.samplerate = SampleRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
        sf_write_float(file, samples.data(), std::ssize(samples));
        // Closing completes the file, which callers may load or cut as soon as they have the path.
        sf_close(file);
        return path;
    }

    static AudioSource& AddSource(AudioClip& clip)
    {
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        source.SetClip(&clip);
        return source;
    }
};

} // namespace Olvane::Testing
