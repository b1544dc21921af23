/*
 * Decodes the rendered clips from the resource folder and checks their measured levels. Each test
 * loads whole clips through LoadClips and reduces them to a peak, an RMS level or a bend. Samples
 * are floats with full scale at 1, so levels in decibels are relative to full scale and normally
 * negative. The channels of a stereo clip are measured together.
 */
#include <gtest/gtest.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

constexpr int SampleRate = 44100;
constexpr double DefaultMusicGain = 0.25;
constexpr double HighestMusicGain = 0.5;

/// A rendered clip, decoded. The samples of a stereo clip are interleaved.
struct Clip
{
    std::string name;
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;

    // `samples` counts every channel, so 88200 samples of stereo at 44100 Hz last 1 s.
    double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

Clip Decode(const std::filesystem::path& path)
{
    SndfileHandle file(path.string());
    if (file.error() != SF_ERR_NO_ERROR || file.frames() == 0)
    {
        throw std::runtime_error("No sound in " + path.string());
    }
    Clip clip{path.stem().string(), file.channels(), file.samplerate(), {}};
    clip.samples.resize(file.frames() * file.channels());
    // The read returns how many samples it delivered. Cutting the buffer to that number keeps a
    // short read from leaving a tail of zeros that would pass for silence.
    clip.samples.resize(file.read(clip.samples.data(), std::ssize(clip.samples)));
    return clip;
}

/// Throws when nothing matches, so that no test passes for want of clips.
std::vector<Clip> LoadClips(std::string_view folder, std::string_view prefix = "")
{
    const auto directory = std::filesystem::path(RAVELMOR_RESOURCE_DIR) / "Sounds" / folder;
    std::vector<Clip> clips;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
    {
        if (entry.path().extension() == ".ogg" && entry.path().stem().string().starts_with(prefix))
        {
            clips.push_back(Decode(entry.path()));
        }
    }
    if (clips.empty())
    {
        throw std::runtime_error("No clips in " + (directory / prefix).string());
    }
    // A directory is listed in no particular order. Sorting makes runs repeatable, for instance in
    // which explosions are mixed most often.
    std::ranges::sort(clips, {}, &Clip::name);
    return clips;
}

double Decibels(double amplitude)
{
    // An amplitude of 1 is 0 dB and 0.5 is about -6 dB. Pure silence gives minus infinity, which
    // fails every lower limit and meets every upper one.
    return 20 * std::log10(amplitude);
}

double Peak(std::span<const float> samples)
{
    // A wave may swing further down than up: between -0.8 and 0.5 the peak is 0.8. The span must
    // not be empty, since minmax needs at least one element.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double Rms(std::span<const float> samples)
{
    double energy = 0;
    for (const double sample : samples)
    {
        energy += sample * sample;
    }
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

/// The level of the loudest tenth of a second, which is about how loud a short sound seems.
double LoudestMoment(const Clip& clip)
{
    // Counted in samples of all channels: 4410 for mono at 44100 Hz, 8820 for stereo.
    const std::size_t window = static_cast<std::size_t>(clip.sampleRate) / 10 * clip.channels;
    double loudest = 0;
    // Windows overlap by half, so that a burst cut by the edge of one lies well inside the next. A
    // clip shorter than one window yields 0.
    for (std::size_t start = 0; start + window <= clip.samples.size(); start += window / 2)
    {
        loudest = std::max(loudest, Rms(std::span(clip.samples).subspan(start, window)));
    }
    return loudest;
}

/// How sharply a looping wave bends at a sample. A click is a bend that the rest of the wave doesn't have.
double Bend(const std::vector<float>& loop, std::size_t at)
{
    const std::size_t size = loop.size();
    // This is the second difference, with the ends joined: samples 0.1, 0.2, 0.3 give 0, while 0,
    // 0.5, 0 give 1. Adding `size` before taking 1 away keeps the unsigned index from wrapping
    // below zero. Neighbours in the vector are neighbours in time only for a mono clip.
    return std::abs(loop[(at + size - 1) % size] - 2 * loop[at] + loop[(at + 1) % size]);
}

TEST(SoundMeasurementTest, EveryClipHasItsFormatAndIsNeitherSilentNorClipped)
{
    for (const auto& [folder, channels] : {std::pair{"Effects", 1}, {"Loops", 1}, {"Music", 2}})
    {
        for (const Clip& clip : LoadClips(folder))
        {
            SCOPED_TRACE(clip.name);
            EXPECT_EQ(clip.sampleRate, SampleRate);
            EXPECT_EQ(clip.channels, channels);
            // The limits are amplitudes of about 0.016 for the RMS level and 0.79 for the peak.
            EXPECT_GT(Decibels(Rms(clip.samples)), -36);
            EXPECT_LT(Decibels(Peak(clip.samples)), -2);
        }
    }
}

TEST(SoundMeasurementTest, EffectsStartAtOnceAndDieAway)
{
    for (const Clip& clip : LoadClips("Effects"))
    {
        SCOPED_TRACE(clip.name);
        // The first 1102 samples, 25 ms, must already hold sound; the last 220, 5 ms, must stay
        // below an amplitude of about 0.002. Counting samples as time relies on effects being
        // mono.
        EXPECT_GT(Decibels(Peak(std::span(clip.samples).first(SampleRate / 40))), -36);
        EXPECT_LT(Decibels(Peak(std::span(clip.samples).last(SampleRate / 200))), -54);
    }
}

TEST(SoundMeasurementTest, LoopsMeetAtTheirSeam)
{
    // The coder leaves an error of about this size at the ends of a clip; it is lost under the loop itself.
    constexpr double CodingError = 0.002;
    // 2205 samples, or 50 ms, are left out at each end, so that a click at the seam cannot raise
    // the figure it is compared with.
    constexpr std::size_t Margin = SampleRate / 20;
    for (const Clip& clip : LoadClips("Loops"))
    {
        const std::vector<float>& loop = clip.samples;
        double sharpestInside = 0;
        // Written as a sum because `loop.size() - Margin` would wrap around for a loop shorter
        // than the margin.
        for (std::size_t at = Margin; at + Margin < loop.size(); ++at)
        {
            sharpestInside = std::max(sharpestInside, Bend(loop, at));
        }
        // The seam lies between the last sample and the first, so the bends at both of them reach
        // across it.
        EXPECT_LT(std::max(Bend(loop, 0), Bend(loop, loop.size() - 1)), sharpestInside + CodingError) << clip.name;
    }
}

TEST(SoundMeasurementTest, MenuPiecesLastAMinuteWithoutFallingSilent)
{
    const std::vector<Clip> pieces = LoadClips("Music", "menu");
    EXPECT_GE(pieces.size(), 3u);
    for (const Clip& piece : pieces)
    {
        // An assertion rather than an expectation, because the spans below would run past the end
        // of a shorter piece.
        ASSERT_GE(piece.Seconds(), 60) << piece.name;
        const std::size_t oneSecond = static_cast<std::size_t>(piece.sampleRate) * piece.channels;
        // Each second is measured alone, since an average over the whole piece would hide a gap.
        for (std::size_t second = 0; second < 60; ++second)
        {
            EXPECT_GT(Decibels(Rms(std::span(piece.samples).subspan(second * oneSecond, oneSecond))), -36)
                << piece.name << " at " << second << " s";
        }
    }
}

TEST(SoundMeasurementTest, MusicLiesUnderTheEffectsAndLoops)
{
    double musicAverage = 0;
    double musicLoudest = 0;
    for (const Clip& piece : LoadClips("Music", "menu"))
    {
        // The highest figures of all the menu pieces are kept, so that the effects and loops must
        // stand out against the loudest piece.
        musicAverage = std::max(musicAverage, Rms(piece.samples));
        musicLoudest = std::max(musicLoudest, LoudestMoment(piece));
    }
    for (const Clip& effect : LoadClips("Effects"))
    {
        // If the loudest moment of the music is 0.4, an effect has to exceed 0.4 * 0.25 = 0.1 at
        // the default gain. At the highest gain the effect is held against the average level
        // instead.
        EXPECT_GT(LoudestMoment(effect), musicLoudest * DefaultMusicGain) << effect.name;
        EXPECT_GT(LoudestMoment(effect), musicAverage * HighestMusicGain) << effect.name;
    }
    for (const Clip& loop : LoadClips("Loops"))
    {
        // A loop sounds on and on, so its average is compared, not its loudest moment.
        EXPECT_GT(Rms(loop.samples), musicAverage * DefaultMusicGain) << loop.name;
    }
}

TEST(SoundMeasurementTest, TenMixedExplosionsInOneFrameStayBearable)
{
    const std::vector<Clip> variants = LoadClips("Effects", "explosion");
    Clip sum{"ten explosions", 1, SampleRate, {}};
    for (std::size_t count = 0; count < 10; ++count)
    {
        // The variants take turns: with three of them, the first is added four times and the
        // others three times each.
        const std::vector<float>& samples = variants[count % variants.size()].samples;
        // The sum only ever grows, and by zeros, so a shorter variant leaves the tail of a longer
        // one as it is.
        sum.samples.resize(std::max(sum.samples.size(), samples.size()));
        std::transform(samples.begin(), samples.end(), sum.samples.begin(), sum.samples.begin(), std::plus{});
    }
    // A peak of 1 or more would be clipped on playback. The limit below is an amplitude of about
    // 0.35.
    EXPECT_LT(Peak(sum.samples), 1);
    EXPECT_LT(Decibels(LoudestMoment(sum)), -9);
}

} // namespace
