/*
 * Turns sound requests into calls on the one audio module, where effects and looping effects are
 * separate audio types, so stopping or muting them takes a call for each.
 */
#include "Scripts/Base/Sounds.h"

namespace Ravelmor::Sounds
{

void PlayEffect(std::string_view clipName)
{
    if (!clipName.empty())
        Audio::Instance()->PlayClipFromLibrary(Audio::AudioType::Effect, clipName);
}

void PlayEffectFromGroup(std::string_view groupName)
{
    if (!groupName.empty())
        Audio::Instance()->PlayRandomClipFromGroup(Audio::AudioType::Effect, groupName);
}

void PlayLoop(std::string_view clipName)
{
    if (!clipName.empty())
        Audio::Instance()->PlayClipFromLibrary(Audio::AudioType::LoopEffect, clipName);
}

// Takes a clip name, not a group name as `PlayEffectFromGroup` does.
void Stop(std::string_view clipName)
{
    if (!clipName.empty())
        Audio::Instance()->StopClip(clipName);
}

void StopAllEffects()
{
    Audio::Instance()->StopAllClips(Audio::AudioType::Effect, true);
    Audio::Instance()->StopAllClips(Audio::AudioType::LoopEffect, true);
}

void SetEffectsEnabled(bool enabled)
{
    // Enabling sets full volume instead of bringing back an earlier level, and the music volume is
    // left alone.
    const float volume = enabled ? 1 : 0;
    Audio::Instance()->SetEffectsVolume(volume);
    Audio::Instance()->SetLoopEffectsVolume(volume);
}

void PlayMenuMusic()
{
    Audio::Instance()->PlayRandomClipFromGroup(Audio::AudioType::Music, "menu");
}

} // namespace Ravelmor::Sounds
