/*
 * Measures the sound that the audio engine really produces, through an OpenAL loopback device that
 * renders into memory. Listen renders a block and then steps the engine by the same length, so the
 * mix and the clock advance together. Level and the tests judge the result by its peak and by its
 * steepest step. Listening uses up clip time, so the lengths of the tones must cover the calls
 * made while they play.
 */
#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Audio/AudioOutput.h"
#include "platform/Backend/Audio/OpenAlDevice.h"
#include "tests/platform/Audio/AudioTest.h"

#include <fstream>

namespace Olvane::Testing
{

/// Listens to the real mix, frame by frame.
class AudioMixTest : public AudioTest
{
protected:
    static constexpr float Audible = 0.1F;
    static constexpr float Inaudible = 0.001F;

    struct Heard
    {
        /// Left and right.
        Vector2 peak{0, 0};

        /// The largest difference between two neighbouring samples, which a click would make large.
        float steepestStep = 0;
    };

    AudioMixTest()
    {
        std::unique_ptr<OpenAlDevice> loopback = OpenAlDevice::OpenLoopback();
        // The output takes ownership below, so this bare pointer is valid only while the loopback
        // device stays installed.
        _device = loopback.get();
        AudioOutput::Current().Install(std::move(loopback));
    }

    Heard Listen(double seconds, double frameLength = 0.02)
    {
        Heard heard;
        std::vector<Vector2> frames(static_cast<std::size_t>(frameLength * OpenAlDevice::LoopbackSampleRate));
        // Rounding keeps a quotient such as 0.06 / 0.02 from losing a block when it falls just
        // below 3.
        for (long count = std::lround(seconds / frameLength); count > 0; --count)
        {
            // Passes the frames as interleaved floats, left then right, which requires Vector2 to
            // be exactly two packed floats.
            _device->RenderLoopback({&frames.front().x, frames.size() * 2});
            Step(1, frameLength);
            for (const Vector2& frame : frames)
            {
                heard.peak = glm::max(heard.peak, glm::abs(frame));
                // The last left sample is kept between blocks and between calls, so a click on a
                // border is noticed too.
                heard.steepestStep = std::max(heard.steepestStep, std::abs(frame.x - std::exchange(_last, frame.x)));
            }
        }
        return heard;
    }

    /// The peak on the left, once the last change has taken effect.
    float Level()
    {
        // Three blocks are thrown away while the change settles. The two measured next last 0.04
        // seconds, some 17 periods of the 440 Hz tone, enough to meet its peak.
        Listen(0.06);
        return Listen(0.04).peak.x;
    }

    AudioSource& Play(const std::string& clip, bool loops = false, double offset = 0)
    {
        AudioSource& source = AddSource(AudioClip::Find(clip));
        source.SetLoops(loops);
        source.SetPlaybackPosition(offset);
        source.Play();
        return source;
    }

private:
    OpenAlDevice* _device = nullptr;
    float _last = 0;
};

/// The parameter is the clip's length: a short one is decoded whole and a long one is streamed.
class VoiceTest : public AudioMixTest, public testing::WithParamInterface<double>
{
};

INSTANTIATE_TEST_SUITE_P(BufferedAndStreamed, VoiceTest, testing::Values(3.0, 6.0));

TEST_P(VoiceTest, WhatIsHeardKeepsInStepWithTheClock)
{
    // Only the last second sounds. With a length of 3 and a start at 1, the tone is due after 1
    // second: 0.9 seconds are silent and the next 0.2 reach it.
    WriteTone("late", GetParam(), GetParam() - 1);
    AudioSource& source = Play("late", false, 1);
    EXPECT_LT(Listen(GetParam() - 2.1).peak.x, Inaudible);
    EXPECT_GT(Listen(0.2).peak.x, Audible);

    source.Pause();
    Listen(2);
    EXPECT_LT(Level(), Inaudible);

    // The pause used up no clip time, so 0.9 seconds remain. Listening for 0.7 and Level's 0.1
    // stay within them, and the last 0.1 reaches the end.
    source.Resume();
    Listen(0.7);
    EXPECT_GT(Level(), Audible);
    EXPECT_TRUE(source.IsPlaying());
    Listen(0.1);
    EXPECT_LT(Level(), Inaudible);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(VoiceTest, LoopsWithoutAClickOutlastsAStallAndStops)
{
    WriteTone("tone", GetParam());
    AudioSource& source = Play("tone", true);
    const float level = Level();
    // Listening for longer than the clip crosses the seam of the loop. A smooth 440 Hz tone climbs
    // by about 0.063 of its level per sample, well below the quarter allowed.
    EXPECT_LT(Listen(GetParam() + 2).steepestStep, level / 4);

    // A single frame of two seconds stands for a stall: the device has to render all of it before
    // the engine gets its next step.
    Listen(2, 2);
    EXPECT_NEAR(Level(), level, 0.02);

    source.Stop();
    EXPECT_LT(Level(), Inaudible);
}

TEST_F(AudioMixTest, VolumeMixerGroupAndBackgroundScaleWhatIsPlaying)
{
    WriteTone("tone", 2);
    AudioSource& source = Play("tone");
    const float full = Level();
    ASSERT_GT(full, Audible);

    source.SetVolume(0.5F);
    EXPECT_NEAR(Level() / full, 0.5, 0.02);

    auto& mixer = Asset::Create<AudioMixer>("Mixer");
    source.SetMixerGroup(&mixer.AddGroup("Music", "musicVolume"));
    EXPECT_FALSE(mixer.SetParameter("other", 0));
    // A parameter of -6 decibels is a factor of about 0.5, which multiplies the source's own 0.5
    // to give 0.25.
    EXPECT_TRUE(mixer.SetParameter("musicVolume", -6));
    EXPECT_NEAR(Level() / full, 0.25, 0.02);

    Application::Current().SetInBackground(true);
    EXPECT_LT(Level(), Inaudible);
    Application::Current().SetInBackground(false);
    EXPECT_NEAR(Level() / full, 0.25, 0.02);
}

TEST_F(AudioMixTest, OnlyASpatialSourceIsHeardFromItsSide)
{
    WriteTone("tone", 1);
    AudioSource& source = Play("tone");
    source.Owner().SetPosition({700, 100, 0});
    // Called for its delay alone, so that the new position has taken effect before the
    // measurement.
    Level();
    const Vector2 flat = Listen(0.1).peak;
    EXPECT_NEAR(flat.x, flat.y, 0.001);

    source.SetSpatialBlend(1);
    Level();
    const Vector2 spatial = Listen(0.1).peak;
    // The source lies to the right, so the right side must be clearly louder, though the left
    // still hears it.
    EXPECT_GT(spatial.y, 1.5F * spatial.x);
    EXPECT_GT(spatial.x, 0.02F);
}

TEST_F(AudioMixTest, MoreLoudSoundsThanTheDeviceHasVoicesDoNotClip)
{
    WriteTone("tone", 1);
    for (int count = 0; count < 300; ++count)
        EXPECT_TRUE(Play("tone").IsPlaying());
    // The sum of 300 tones would be far above full scale, yet the peak is held at about 1.
    EXPECT_NEAR(Listen(0.1).peak.x, 1, 0.01);

    // A tone at full scale climbs by 0.063 a sample; one whose tops were cut off would be far steeper.
    EXPECT_LT(Listen(0.5).steepestStep, 0.07);
}

TEST_F(AudioMixTest, AFileThatTurnsOutNotToDecodeIsFatal)
{
    const std::filesystem::path file = WriteTone("tone", 1);
    AudioSource& source = AddSource(AudioClip::Find("tone"));
    // The clip was found while its file was intact, so the damage comes to light only when Play
    // decodes it. The temporary stream closes at the end of this statement, before that happens.
    std::ofstream(file) << std::string(500, 'x');
    EXPECT_THROW(source.Play(), FatalException);
}

// In a process of its own, because OpenAL chooses its drivers only once.
TEST(AudioDeviceDeathTest, HavingNoDeviceCostsOneLineOfWarning)
{
    const auto openWithoutDrivers = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        const Runtime runtime({});
        EngineLog::PrintToStandardError();
        return OpenAlDevice::OpenDefault() == nullptr ? 0 : 1;
    };
    // This style runs the test program afresh instead of just forking, so no OpenAL state from
    // earlier tests is inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern spans the whole error output, so a second line from OpenAL or the engine would
    // fail the test.
    EXPECT_EXIT(std::exit(openWithoutDrivers()), testing::ExitedWithCode(0), "^Warning: [^\n]*silent.\n$");
}

} // namespace Olvane::Testing
