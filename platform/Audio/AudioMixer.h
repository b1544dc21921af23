#pragma once

#include "platform/Scene/Asset.h"

#include <map>
#include <optional>
#include <string_view>

namespace Olvane::Platform
{

class AudioMixerGroup;

/// Groups of sources, whose volumes it exposes as named parameters in decibels.
class AudioMixer final : public Asset
{
public:
    /// At this level and below a group is silent.
    static constexpr float SilentDecibels = -80;

    /// A new group, whose volume is exposed under the given name and starts at 0 dB.
    AudioMixerGroup& AddGroup(std::string name, std::string volumeParameter);

    /// Nothing when no such parameter is exposed.
    std::optional<float> Parameter(std::string_view name) const;

    /// False when no such parameter is exposed.
    bool SetParameter(std::string_view name, float decibels);

private:
    std::map<std::string, float, std::less<>> _parameters;
};

} // namespace Olvane::Platform
