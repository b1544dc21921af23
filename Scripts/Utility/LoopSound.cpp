/*
 * Remembers the name of the loop it started, stops that one before starting another, and forgets
 * it on stopping.
 */
#include "Scripts/Utility/LoopSound.h"

#include "Scripts/Base/Sounds.h"

#include <utility>

namespace Ravelmor
{

void LoopSound::Play(const std::string& clipName)
{
    Stop();
    _playingClip = clipName;
    Sounds::PlayLoop(clipName);
}

void LoopSound::Stop()
{
    Sounds::Stop(std::exchange(_playingClip, {}));
}

} // namespace Ravelmor
