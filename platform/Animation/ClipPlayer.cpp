/*
 * Adds clips to the shared player and starts them only on request or, if so set, on enabling.
 */
#include "platform/Animation/ClipPlayer.h"

namespace Olvane::Platform
{

ClipPlayer& ClipPlayer::AddClip(std::string name, AnimationClip& clip)
{
    AddEntry({.name = std::move(name), .clip = clip});
    return *this;
}

ClipPlayer& ClipPlayer::PlayOnEnable()
{
    _playsOnEnable = true;
    return *this;
}

void ClipPlayer::Play(std::string_view name)
{
    // A clip that has ended or was stopped starts over.
    if (!IsPlaying(name))
        Start(name);
}

} // namespace Olvane::Platform
