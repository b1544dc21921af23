#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/SceneComponent.h"

#include <string>

namespace Olvane::Platform
{
class Archive;
class AudioClip;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The sound that a button makes when it is pressed.
class ButtonSounds final : public SceneComponent
{
public:
    /// The name of an effect clip.
    std::string ClipKey;
    Ref<AudioClip> PressedSound;
    Ref<AudioClip> RolloverSound;

    void Serialize(Archive& archive);
    void PlayPressedSound() const;
};

} // namespace Ravelmor
