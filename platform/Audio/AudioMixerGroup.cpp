/*
 * Turns the group's level in decibels into a factor for amplitude, read afresh from its mixer at
 * each call.
 */
#include "platform/Audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace Olvane::Platform
{

float AudioMixerGroup::Gain() const
{
    // Without a mixer or parameter the level counts as 0 dB, a factor of 1. A level of -20 gives
    // 0.1.
    const float decibels = _mixer ? _mixer->Parameter(_volumeParameter).value_or(0) : 0;
    return decibels > AudioMixer::SilentDecibels ? std::pow(10.0F, std::min(decibels, 0.0F) / 20) : 0;
}

} // namespace Olvane::Platform
