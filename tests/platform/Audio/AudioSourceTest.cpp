/*
 * Tests clips and sources by the engine's clock alone, with no sound being heard. Clips are either
 * written as files, to check their length and how damage is reported, or created with just a
 * length, to follow a source through pausing, looping and disabling. Steps of chosen lengths place
 * the clock just before or after a clip's end.
 */
#include "platform/Core/Time.h"
#include "tests/platform/Audio/AudioTest.h"

#include <fstream>

namespace Olvane::Testing
{

TEST_F(AudioTest, AClipKnowsItsLengthWithoutADevice)
{
    WriteTone("tone", 1.25);
    EXPECT_DOUBLE_EQ(AudioClip::Find("tone").Length(), 1.25);
    // Finding a clip twice gives the same object, not a second copy.
    EXPECT_EQ(&AudioClip::Find("tone"), &AudioClip::Find("tone"));
}

TEST_F(AudioTest, AMissingOrDamagedClipIsFatalAndNamed)
{
    const std::filesystem::path cut = WriteTone("cut", 1);
    // A single missing byte at the end is enough to count as damage. The text file below ends in
    // the Ogg page marker but holds no sound, and is refused as well.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 1);
    std::filesystem::resize_file(WriteTone("empty", 0.1), 0);
    std::ofstream(storeFolder.Path() / "text.ogg") << std::string(200, 'x') << "OggS";

    for (const std::string name : {"missing", "cut", "empty", "text"})
        EXPECT_THAT([&] { AudioClip::Find(name); },
                    testing::ThrowsMessage<FatalException>(testing::HasSubstr(name + ".ogg")));
}

TEST_F(AudioTest, ASourceFollowsRealTimeAndCountsAsNotPlayingWhilePaused)
{
    AudioSource& source = AddSource(Asset::Create<AudioClip>("second", 1.0));
    Time::SetScale(0);
    source.Play();
    Step(1, 0.6);
    source.Pause();
    Step(1, 5);
    EXPECT_FALSE(source.IsPlaying());

    source.Resume();
    // The five paused seconds do not count: 0.6 + 0.39 = 0.99 is just short of the end, and 0.02
    // more passes it.
    Step(1, 0.39);
    EXPECT_TRUE(source.IsPlaying());
    Step(1, 0.02);
    EXPECT_FALSE(source.IsPlaying());

    // Neither of these brings a finished clip back.
    source.Pause();
    source.Resume();
    source.SetLoops(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AnOffsetCountsForOneStartAndALoopLastsUntilItIsDisabled)
{
    AudioSource& source = AddSource(Asset::Create<AudioClip>("second", 1.0));
    source.SetPlaybackPosition(0.75);
    source.Play();
    Step(1, 0.3);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoops(true);
    source.Play();
    // The second start is from zero: 10.5 seconds leave 0.5 into a lap, where a lasting offset of
    // 0.75 would give 0.25.
    Step(1, 10.5);
    EXPECT_NEAR(source.PlaybackPosition(), 0.5, 1e-6);

    source.Owner().SetActive(false);
    source.Owner().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace Olvane::Testing
