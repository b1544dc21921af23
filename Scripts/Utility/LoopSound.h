#pragma once

#include "Scripts/Prelude.h"

#include <string>

namespace Ravelmor
{

/// A looping clip that stops only if it was started here, so that it never cuts off another object's loop of that name.
class LoopSound
{
public:
    /// An empty name plays nothing.
    void Play(const std::string& clipName);
    void Stop();

private:
    std::string _playingClip;
};

} // namespace Ravelmor
