/*
 * Moves a playhead through the current clip, poses the object there and calls the events that were
 * passed. Enabling enters the player in the engine's running list, from which `StepAll` steps
 * those that are advancing; a step moves, poses, calls events and then goes on to the next entry,
 * in that order. Hooks and events can start, halt or disable the player in the middle of this, so
 * the steps compare `_interruptions` before and after and give way when it has changed.
 */
#include "platform/Animation/AnimationPlayer.h"

#include "platform/Core/EngineLog.h"
#include "platform/Core/Time.h"
#include "platform/Scene/RunningList.h"

#include <algorithm>
#include <cmath>

namespace Olvane::Platform
{

namespace
{

struct PlayerNotifications
{
    Event<const AnimationPlayer&, std::string_view> nameMissed;
};

/// When the round of the clip that holds this time began.
double LapStart(const AnimationClip& clip, double time)
{
    // In a looping clip of 2 s, time 5 lies in the round that began at 4, so the pose is that of 1
    // s. A clip of no length never counts as looping, which keeps the division from meeting zero.
    return clip.IsLooping() && time > 0 ? std::floor(time / clip.Length()) * clip.Length() : 0;
}

} // namespace

Event<const AnimationPlayer&, std::string_view>& AnimationPlayer::NameMissed()
{
    return PerEngine<PlayerNotifications>().nameMissed;
}

void AnimationPlayer::StepAll()
{
    RunningList<AnimationPlayer>::Current().ForEach([](AnimationPlayer& player) {
        if (player._isAdvancing)
            RunGuarded([&] { player.Step(); }, &player);
    });
}

void AnimationPlayer::AddEntry(Entry entry)
{
    _pose.Reserve(*entry.clip);
    _entries.push_back(std::move(entry));
    // When the player was enabled without entries there was nothing to start, so the first one
    // added has to start here.
    if (IsRunning())
        StartDefaultIfDue();
}

const AnimationPlayer::Entry* AnimationPlayer::FindEntry(std::string_view name) const
{
    const auto entry =
        std::find_if(_entries.begin(), _entries.end(), [name](auto& other) { return other.name == name; });
    // Points into the vector, so it holds only until another entry is added.
    return entry != _entries.end() ? &*entry : nullptr;
}

std::string_view AnimationPlayer::DefaultName() const
{
    return _entries.empty() ? std::string_view() : _entries.front().name;
}

void AnimationPlayer::Start(std::string_view name, double time)
{
    const Entry* entry = FindEntry(name);
    if (entry == nullptr)
    {
        NameMissed().Raise(*this, name);
        return;
    }

    // Not `IsRunning`: a neighbour's hook may ask while this one's enable hook is still to come.
    if (!IsAlive() || !IsSwitchedOn() || !Owner().IsActiveInScene())
        return;

    // An index stays right when `_entries` grows and moves its contents; a pointer would not.
    const auto index = static_cast<std::size_t>(entry - _entries.data());
    _pose.Bind(*entry->clip, Owner());
    _current = index;
    _isAdvancing = true;
    _startFrame = Time::FrameCount();
    SetPlayhead(time);
    SkipEventsBeforePlayhead();
    ShowPlayhead();
}

void AnimationPlayer::MovePlayhead(double time)
{
    if (!_current)
        return;
    const double before = _playhead;
    SetPlayhead(time);
    // After a move back from 2 to 0.5, an event at 1 is called again when the playhead passes it.
    if (_playhead < before)
        SkipEventsBeforePlayhead();
    ShowPlayhead();
}

void AnimationPlayer::Halt()
{
    _isAdvancing = false;
    // Tells a step or a round of events in progress to stop, so no later event of that round is
    // called.
    ++_interruptions;
}

void AnimationPlayer::OnEnabled()
{
    RunningList<AnimationPlayer>::Current().Add(*this);
    StartDefaultIfDue();
}

void AnimationPlayer::OnDisabled()
{
    RunningList<AnimationPlayer>::Current().Remove(*this);
    Halt();
    // Without a current entry, the next enable can start the default again.
    _current.reset();
    _playhead = 0;
    _pose.Release();
}

void AnimationPlayer::StartDefaultIfDue()
{
    // A clip that has ended or was halted is still current, so adding an entry does not replace
    // it.
    if (!_current && !_entries.empty() && StartsOnEnable())
        Start(DefaultName());
}

void AnimationPlayer::Step()
{
    const AnimationClip* clip = Current()->clip.Get();
    if (clip == nullptr)
    {
        Halt();
        return;
    }

    // The frame in which a clip starts shows its first pose.
    const std::uint32_t interruptions = _interruptions;
    const float elapsed = _usesRealTime ? Time::UnscaledFrameTime() : Time::FrameTime();
    if (elapsed > 0 && _startFrame != Time::FrameCount())
        MovePlayhead(_playhead + elapsed);
    // Posing can switch children on or off, and their hooks may have started or halted something.
    // The rest of this step would then act on the wrong clip.
    if (_interruptions != interruptions)
        return;

    // Settled before the events run, so that a handler at the end finds the clip no longer
    // advancing, and a start made by a handler is not overwritten. A clip of 0.3 s ends once the
    // playhead is held at 0.3.
    _isAdvancing = clip->IsLooping() || _playhead < clip->Length();
    if (!clip->Events().empty())
        CallDueEvents(*clip);
    // A looping clip goes on advancing and so never gets to its next entry.
    if (_interruptions == interruptions && !_isAdvancing && !Current()->next.empty())
        Start(Current()->next);
}

void AnimationPlayer::ShowPlayhead()
{
    const AnimationClip& clip = *Current()->clip;
    // The round is subtracted in double, so a loop that has run for long keeps its precision when
    // it is narrowed to float.
    _pose.Apply(static_cast<float>(_playhead - LapStart(clip, _playhead)));
}

void AnimationPlayer::CallDueEvents(const AnimationClip& clip)
{
    const std::uint32_t interruptions = _interruptions;
    const double until = _playhead;
    // The mark moves up before any call, so an event is not called a second time at the next step,
    // whatever its handler does short of moving back or starting anew.
    const double after = std::exchange(_eventsCalledUntil, until);
    const auto callThoseOfLap = [&](double lapStart) {
        for (const AnimationEvent& event : clip.Events())
            if (_interruptions == interruptions && lapStart + event.time > after && lapStart + event.time <= until)
                RunGuarded([&] { event.call(Owner()); }, this);
    };

    // When a step passes over whole laps, only the one that it leaves and the one that it reaches count.
    if (LapStart(clip, after) != LapStart(clip, until))
        callThoseOfLap(LapStart(clip, after));
    // Take a loop of 2 s with events at 0.5 and 1.5, stepped from 1 to 2.75: the round from 0
    // calls the one at 1.5, then the round from 2 calls the one at 2.5.
    callThoseOfLap(LapStart(clip, until));
}

void AnimationPlayer::SetPlayhead(double time)
{
    const AnimationClip& clip = *Current()->clip;
    const double reachable = clip.IsLooping() ? time : std::min<double>(time, clip.Length());
    // Negative times and NaN become 0, as does infinity in a looping clip; in any other clip
    // infinity has already been cut to the length.
    _playhead = reachable > 0 && std::isfinite(reachable) ? reachable : 0;
}

void AnimationPlayer::SkipEventsBeforePlayhead()
{
    ++_interruptions;
    // Due events lie strictly after this mark, so -1 lets one at 0 be called. A start at 0.5
    // leaves out an event at exactly 0.5.
    _eventsCalledUntil = _playhead > 0 ? _playhead : -1;
}

} // namespace Olvane::Platform
