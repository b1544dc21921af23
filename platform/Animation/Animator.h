#pragma once

#include "platform/Animation/AnimationPlayer.h"

namespace Olvane::Platform
{

/// Plays named states, each a clip that may lead on to another state. The first state that was added plays whenever
/// it is enabled.
class Animator final : public AnimationPlayer
{
public:
    /// Without a next state, it holds the clip's last pose.
    Animator& AddState(std::string name, AnimationClip& clip, std::string next = {});

    /// A state that leaves everything at rest.
    Animator& AddRestState(std::string name);

    /// Plays a state from a share of its length: by default from its start, even when it is playing already.
    void Play(std::string_view name, float normalizedTime = 0);

    /// Empty while it is disabled.
    std::string_view CurrentStateName() const;
    float CurrentStateLength() const;

    /// From 0 to 1, and on past 1 in a state that loops.
    float NormalizedTime() const;

private:
    bool StartsOnEnable() const override { return true; }
};

} // namespace Olvane::Platform
