#pragma once

#include "Scripts/Prelude.h"
#include "framework/Modules/Audio.h"

#include <string_view>

/// The few things that the game asks of the audio module again and again.
namespace Ravelmor::Sounds
{

// An empty name stands for no sound, and does nothing.
void PlayEffect(std::string_view clipName);
void PlayEffectFromGroup(std::string_view groupName);
void PlayLoop(std::string_view clipName);
void Stop(std::string_view clipName);

/// Stops the effects and the looping effects, and reports both as stopped.
void StopAllEffects();
void SetEffectsEnabled(bool enabled);

/// Starts a random piece of the music that plays through menus and levels.
void PlayMenuMusic();

} // namespace Ravelmor::Sounds
