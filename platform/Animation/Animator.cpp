/*
 * Gives the shared player names for states and measures time as a share of a state's length. It
 * keeps nothing of its own: entries, playhead and the passage to the next state all belong to the
 * base class.
 */
#include "platform/Animation/Animator.h"

namespace Olvane::Platform
{

Animator& Animator::AddState(std::string name, AnimationClip& clip, std::string next)
{
    AddEntry({std::move(name), clip, std::move(next)});
    return *this;
}

Animator& Animator::AddRestState(std::string name)
{
    // The clip has no tracks, so starting it only releases what the previous state had moved.
    return AddState(std::move(name), AnimationClip::Shared("(rest)", [](AnimationClip& /*clip*/) {}));
}

void Animator::Play(std::string_view name, float normalizedTime)
{
    const Entry* state = FindEntry(name);
    // A share of 0.5 in a state of 2 s means 1 s. An unknown name gets 0, and `Start` then reports
    // it.
    const double time = state != nullptr ? normalizedTime * state->clip->Length() : 0;
    // Going ahead within the current state keeps the passed events due; a start would drop them.
    if (IsCurrent(name) && time > Playhead())
        MovePlayhead(time);
    else
        Start(name, time);
}

std::string_view Animator::CurrentStateName() const
{
    return Current() != nullptr ? Current()->name : std::string_view();
}

float Animator::CurrentStateLength() const
{
    return Current() != nullptr ? Current()->clip->Length() : 0;
}

float Animator::NormalizedTime() const
{
    const float length = CurrentStateLength();
    // A state without length, such as rest, would divide by zero.
    return length > 0 ? static_cast<float>(Playhead() / length) : 0;
}

} // namespace Olvane::Platform
