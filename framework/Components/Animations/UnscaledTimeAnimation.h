#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneComponent.h"

#include <string>
#include <vector>

namespace Olvane::Platform
{
class Animator;
class ClipPlayer;
} // namespace Olvane::Platform

namespace Olvane::Engine
{

/// Keeps the named animations of its object moving by real time while the time scale is 0, as on a paused screen.
class UnscaledTimeAnimation : public SceneComponent
{
public:
    /// States of the object's animator or, where it has none, clips of its clip player.
    std::vector<std::string> AnimationNames;

    void Serialize(Archive& archive);

private:
    void OnAwaken() override;
    void OnFrame() override;

    void AdvanceState() const;
    void AdvanceClip() const;

    Ref<ClipPlayer> _anim;
    Ref<Animator> _animator;
};

} // namespace Olvane::Engine
