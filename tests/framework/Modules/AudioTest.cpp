/*
 * Plays short clips through the audio module and inspects the sources it creates as child objects.
 * The fixture builds a scene with one library for each kind of sound and records every reported
 * stop by type. Because all clips last one second, running time forward decides which sources are
 * busy and which can be reused. The later tests cover random picks, fading, scene changes and
 * mixer groups.
 */
#include "framework/Modules/Audio.h"

#include "framework/Components/SceneObjects/DontDestroy.h"
#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Time.h"
#include "tests/framework/FrameworkTest.h"

#include <set>

namespace Olvane::Engine
{
namespace
{

class AudioTest : public Testing::EngineTest
{
protected:
    using enum Audio::AudioType;

    AudioTest()
    {
        LoadScene([this](Scene& scene) {
            audio = scene.CreateObject("Audio").Add<Audio>();
            audio->EffectClipLibrary = LibraryOf({"zap", "boom", "ping"});
            audio->LoopEffectClipLibrary = LibraryOf({"hum"});
            audio->MusicClipLibrary = LibraryOf({"theme", "march"});
            // Maps clip names to groups: "shots" holds two effects and "menu" holds one piece of
            // music. The remaining clips belong to no group.
            audio->ClipGroups = {{"zap", "shots"}, {"theme", "menu"}, {"ping", "shots"}};
        });
        audio->ClipStopped.Subscribe([this](Audio::AudioType type) { stopped.push_back(type); });
    }

    /// Clips of one second.
    static Serialization::StringAudioClipDictionary LibraryOf(const std::vector<std::string>& names)
    {
        Serialization::StringAudioClipDictionary library;
        for (const std::string& name : names)
            library[name] = Asset::Create<AudioClip>(name, 1.0);
        return library;
    }

    // Sources are children named after their kind and a number that starts at 1, such as
    // "musicAudioSource1".
    AudioSource& Source(std::string_view name) const { return Ref(audio->Owner().FindChild(name))->Get<AudioSource>(); }

    /// The name of the one effect that is playing, which it stops.
    std::string TakeEffect() const
    {
        // Looking at the first source is enough as long as each effect is stopped before the next
        // starts, since the pool then never grows.
        AudioSource& source = Source("effectsAudioSource1");
        std::string name = source.IsPlaying() ? source.Clip()->Name() : "";
        source.Stop();
        return name;
    }

    Ref<Audio> audio;
    std::vector<Audio::AudioType> stopped;
};

TEST_F(AudioTest, ThePoolGrowsOnlyWhileAllItsSourcesPlayAndNewOnesTakeTheVolume)
{
    // The volume is set before the second source exists, so that source has to pick it up when it
    // is created.
    audio->SetEffectsVolume(0.25);
    audio->PlayClipFromLibrary(Effect, "zap");
    audio->PlayClipFromLibrary(Effect, "boom", Vector3(3, 4, 0), 0.5, 1);
    const AudioSource& second = Source("effectsAudioSource2");
    EXPECT_EQ(second.Volume(), 0.25);
    EXPECT_EQ(second.Owner().Position(), Vector3(3, 4, 0));
    EXPECT_EQ(audio->MusicVolume(), 1);

    // After 0.6 seconds "zap" is still playing but "boom" is done, so "ping" goes to the second
    // source and no third one is made.
    RunFor(0.6);
    audio->PlayClipFromLibrary(Effect, "ping");
    EXPECT_EQ(second.Clip()->Name(), "ping");
    EXPECT_EQ(second.PlaybackPosition(), 0);
    EXPECT_EQ(audio->Owner().FindChild("effectsAudioSource3"), nullptr);
}

TEST_F(AudioTest, AClipsEndIsReportedOnceWithinThreeFramesAndALoopHasNone)
{
    audio->PlayClipFromLibrary(Music, "theme");
    audio->PlayClipFromLibrary(LoopEffect, "hum");
    // At 0.95 seconds the one-second clip has not ended; the five frames below carry it past its
    // end.
    RunFor(0.95);
    EXPECT_THAT(stopped, IsEmpty());
    Step(5);
    EXPECT_THAT(stopped, ElementsAre(Music));
    // Two more seconds add no second report for "theme" and none for the looping "hum".
    RunFor(2);
    EXPECT_THAT(stopped, ElementsAre(Music));
}

TEST_F(AudioTest, AListenerMayStartSeveralClipsWhenOneStops)
{
    audio->ClipStopped.Subscribe([this] {
        // The clips start while the module is reporting a stop, so its pool grows during that
        // work. Nine clips need nine sources, the freed one included.
        for (int clip = 0; clip < 9; ++clip)
            audio->PlayClipFromLibrary(Music, "march");
    });
    audio->PlayClipFromLibrary(Music, "theme");
    // "theme" ends after one second and the new clips are then only half played, so just one stop
    // is reported.
    RunFor(1.5);
    EXPECT_THAT(stopped, ElementsAre(Music));
    EXPECT_TRUE(Source("musicAudioSource9").IsPlaying());
}

TEST_F(AudioTest, StoppingAClipTakesOneSourceAtATimeWhetherItPlaysOrIsPaused)
{
    // Lets SetPause reach the looping effects; the music below plays on regardless.
    audio->PauseLoopEffects = true;
    audio->PlayClipFromLibrary(LoopEffect, "hum");
    audio->PlayClipFromLibrary(LoopEffect, "hum");
    audio->PlayClipFromLibrary(Music, "theme");

    audio->StopClip("hum", Music);
    Step(3);
    // Only one of the two equal loops has stopped, and it is reported as LoopEffect although Music
    // was passed.
    EXPECT_THAT(stopped, ElementsAre(LoopEffect));
    EXPECT_TRUE(Source("loopEffectsAudioSource2").IsPlaying());

    audio->SetPause(true);
    EXPECT_TRUE(Source("loopEffectsAudioSource2").IsPaused());
    EXPECT_TRUE(Source("musicAudioSource1").IsPlaying());
    // The clip is stopped while paused, and lifting the pause must not bring it back.
    audio->StopClip("hum");
    audio->SetPause(false);
    EXPECT_FALSE(Source("loopEffectsAudioSource2").IsPlaying());
}

TEST_F(AudioTest, StoppingAllIsReportedOnceOrNotAtAll)
{
    // The silent case goes first because the list of stops is not cleared between the passes. Two
    // clips end in each pass, yet the second adds a single entry.
    for (const bool report : {false, true})
    {
        audio->PlayClipFromLibrary(Music, "theme");
        audio->PlayClipFromLibrary(Music, "march");
        audio->StopAllClips(Music, report);
        Step(3);
        EXPECT_EQ(stopped.size(), report ? 1U : 0U);
        EXPECT_FALSE(Source("musicAudioSource2").IsPlaying());
    }
}

TEST_F(AudioTest, PlayingLeavesTheTimeScaleAsItWas)
{
    for (const float scale : {0.0F, 0.5F})
    {
        Time::SetScale(scale);
        EXPECT_TRUE(audio->PlayRandomClipFromGroup(Music, "menu"));
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(AudioTest, WhatIsMissingPlaysNothing)
{
    EXPECT_FALSE(audio->PlayClipFromLibrary(Effect, "theme"));
    EXPECT_FALSE(audio->PlayRandomClipFromGroup(Effect, "unknown"));
    // The group exists, but its only clip, "theme", is not in the effects library.
    EXPECT_FALSE(audio->PlayRandomClipFromGroup(Effect, "menu"));
    EXPECT_EQ(TakeEffect(), "");

    const auto unknown = static_cast<Audio::AudioType>(3);
    EXPECT_FALSE(audio->PlayRandomClipFromLibrary(unknown));
    EXPECT_THAT([&] { audio->StopAllClips(unknown); }, RefusesArgument("audioType"));
    EXPECT_THAT([&] { audio->PlayClipFromLibrary(unknown, "zap"); }, FailsWith("library cannot be null."));

    // This module gets no libraries or groups. A random pick from a missing library returns false,
    // while asking for a clip by name or by group throws.
    LoadScene([this](Scene& scene) { audio = scene.CreateObject("Bare").Add<Audio>(); });
    audio->StopClip("zap");
    EXPECT_FALSE(audio->PlayRandomClipFromLibrary(Effect));
    EXPECT_THAT([&] { audio->PlayClipFromLibrary(Effect, "zap"); }, FailsWith("library cannot be null."));
    EXPECT_THAT([&] { audio->PlayRandomClipFromGroup(Effect, "shots"); }, FailsWith("ClipGroups cannot be null."));
}

TEST_F(AudioTest, RandomPicksCoverTheGroupAndRepeatOnlyWhenNothingElseIsLeft)
{
    std::set<std::string> heard;
    for (int pick = 0; pick < 30; ++pick)
    {
        audio->PlayRandomClipFromGroup(Effect, "shots");
        heard.insert(TakeEffect());
    }
    // The set is sorted, so "ping" comes before "zap" whatever was heard first.
    EXPECT_THAT(heard, ElementsAre("ping", "zap"));

    for (int round = 0; round < 10; ++round)
    {
        // With "boom" and "ping" excluded only "zap" is left, so it may repeat. Once "ping" is
        // allowed again, the pick must avoid the "zap" just heard. Ten rounds keep a lucky pick
        // from passing the test.
        audio->PlayRandomClipFromLibrary(Effect, {}, 0, {"boom", "ping"});
        EXPECT_EQ(TakeEffect(), "zap");
        audio->PlayRandomClipFromLibrary(Effect, {}, 0, {"boom", "ping"});
        EXPECT_EQ(TakeEffect(), "zap");
        audio->PlayRandomClipFromLibrary(Effect, {}, 0, {"boom"});
        EXPECT_EQ(TakeEffect(), "ping");
    }
    EXPECT_FALSE(audio->PlayRandomClipFromLibrary(Effect, {}, 0, {"zap", "boom", "ping"}));
}

TEST_F(AudioTest, MusicFadesInRealTimeAndIsThenLeftAlone)
{
    // Scaled time stands still, so only real time can move the fade. It runs from 1 to 0 in two
    // seconds and passes 0.5 after one.
    Time::SetScale(0);
    audio->FadeMusic(2, 0);
    RunFor(1);
    EXPECT_NEAR(audio->MusicVolume(), 0.5, 1e-3);
    RunFor(1.1);
    EXPECT_EQ(audio->MusicVolume(), 0);
    // A finished fade must not overwrite a volume that is set later.
    audio->SetMusicVolume(0.75);
    Step();
    EXPECT_EQ(audio->MusicVolume(), 0.75);

    // A duration of zero reaches the target within a single step.
    audio->FadeMusic(0, 0.25);
    Step(1, 0);
    EXPECT_EQ(audio->MusicVolume(), 0.25);
}

TEST_F(AudioTest, TheSourcesGoWithTheModulesObjectAndOnlyWithIt)
{
    audio->PlayClipFromLibrary(Music, "theme");
    const Ref<AudioSource> music = Source("musicAudioSource1");
    LoadScene(
        [](Scene& scene) {
            SceneObject& object = scene.CreateObject("Audio");
            object.Add<DontDestroy>();
            object.Add<Audio>().MusicClipLibrary = LibraryOf({"theme"});
        },
        "Kept");
    // Loading the scene destroyed the old module's object, and its sources went with it.
    EXPECT_FALSE(audio || music);

    // The new module sits on an object marked with DontDestroy, so it and its playing source
    // outlive the next load.
    audio = Audio::Instance();
    audio->PlayClipFromLibrary(Music, "theme");
    const Ref<AudioSource> keptMusic = Source("musicAudioSource1");
    LoadScene([](Scene&) {}, "Silent");
    EXPECT_TRUE(audio && keptMusic && keptMusic->IsPlaying());
}

TEST_F(AudioTest, AMixerGroupTakesOverTheVolume)
{
    auto& mixer = Asset::Create<AudioMixer>("Mixer");
    AudioMixerGroup& group = mixer.AddGroup("Music", "music");
    audio->SetMusicVolume(0.5);
    audio->AddMusicAudioMixerGroup(group, "music");
    // With a group assigned, the value goes to the mixer parameter. The sources stay at volume 1,
    // so the sound is not attenuated twice.
    audio->SetMusicVolume(-12);
    audio->PlayClipFromLibrary(Music, "theme");
    audio->PlayClipFromLibrary(Music, "march");

    EXPECT_EQ(mixer.Parameter("music"), -12);
    for (const char* name : {"musicAudioSource1", "musicAudioSource2"})
    {
        EXPECT_EQ(Source(name).MixerGroup(), &group);
        EXPECT_EQ(Source(name).Volume(), 1);
    }

    EXPECT_THAT([&] { audio->AddEffectsAudioMixerGroup(group, "x"); }, FailsWith("audioMixerGroup already assigned."));
    EXPECT_THAT([&] { audio->AddEffectsAudioMixerGroup({}, "x"); }, RefusesArgument("audioMixerGroup"));
    // The mixer has no parameter of this name, so the volume reads as muted.
    audio->AddLoopEffectsAudioMixerGroup(group, "unexposed");
    EXPECT_EQ(audio->LoopEffectsVolume(), Audio::MutedAttenuation);
}

} // namespace
} // namespace Olvane::Engine
