/*
 * Stores the exposed volumes by parameter name. Groups look theirs up whenever their gain is asked
 * for, so a new level needs no notification.
 */
#include "platform/Audio/AudioMixer.h"

#include "platform/Audio/AudioMixerGroup.h"

namespace Olvane::Platform
{

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string volumeParameter)
{
    // An existing parameter keeps its level, so two groups given the same name share one volume.
    // This copies the name, which is moved away in the next statement.
    _parameters.try_emplace(volumeParameter, 0.0F);
    return Create<AudioMixerGroup>(std::move(name), *this, std::move(volumeParameter));
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const
{
    const auto found = _parameters.find(name);
    return found != _parameters.end() ? std::optional(found->second) : std::nullopt;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels)
{
    const auto found = _parameters.find(name);
    if (found == _parameters.end())
        return false;
    found->second = decibels;
    return true;
}

} // namespace Olvane::Platform
