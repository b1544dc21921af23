/*
 * Steps an animation by hand in the frames where the time scale has stopped it. The components are
 * looked up once, on awakening, and the animator wins over the clip player when both exist.
 * Nothing moves unless the current state or a playing clip is named in `AnimationNames`.
 */
#include "framework/Components/Animations/UnscaledTimeAnimation.h"

#include "platform/Animation/Animator.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Core/Time.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Storage/Archive.h"

#include <algorithm>

namespace Olvane::Engine
{

void UnscaledTimeAnimation::Serialize(Archive& archive)
{
    archive.Field("AnimationNames", AnimationNames);
}

void UnscaledTimeAnimation::OnAwaken()
{
    _anim = Owner().Find<ClipPlayer>();
    _animator = Owner().Find<Animator>();
}

void UnscaledTimeAnimation::OnFrame()
{
    if (Time::Scale() > 0)
        return;
    if (_animator)
        AdvanceState();
    else if (_anim)
        AdvanceClip();
}

void UnscaledTimeAnimation::AdvanceState() const
{
    const auto name = std::ranges::find(AnimationNames, _animator->CurrentStateName());
    const float length = _animator->CurrentStateLength();
    // A state's time is a fraction of its length, so real seconds are divided by it: 0.02 s in a 2
    // s state adds 0.01. The length check prevents a division by zero.
    if (name != AnimationNames.end() && length > 0)
        _animator->Play(*name, _animator->NormalizedTime() + Time::UnscaledFrameTime() / length);
}

void UnscaledTimeAnimation::AdvanceClip() const
{
    // However many named clips are playing, the clip time moves by one step.
    if (std::ranges::any_of(AnimationNames, [this](const std::string& name) { return _anim->IsPlaying(name); }))
        _anim->SetClipTime(_anim->ClipTime() + Time::UnscaledFrameTime());
}

} // namespace Olvane::Engine
