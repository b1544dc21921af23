#pragma once

#include "platform/Animation/Pose.h"
#include "platform/Core/Event.h"

#include <optional>

namespace Olvane::Platform
{

/// What `Animator` and `ClipPlayer` share: named clips, of which one plays at a time. A clip shows its first pose at
/// once and holds its last one; starting another, or being disabled, puts what it moved back at rest. Events are only
/// called while the engine steps it, and may do anything to it or its object. While its object is inactive it ignores
/// requests to play.
class AnimationPlayer : public SceneComponent
{
public:
    /// Asking for a name that a player lacks does nothing but raise this, with the player and the name.
    static Event<const AnimationPlayer&, std::string_view>& NameMissed();

    static void StepAll();

    bool Has(std::string_view name) const { return FindEntry(name) != nullptr; }

    /// By default it follows scaled time, and so stands still while the game is paused.
    void UseRealTime() { _usesRealTime = true; }

protected:
    struct Entry
    {
        std::string name;
        Ref<AnimationClip> clip;

        /// What plays when the clip ends; empty for nothing.
        std::string next;
    };

    /// The first one added is the default.
    void AddEntry(Entry entry);
    const Entry* FindEntry(std::string_view name) const;
    std::string_view DefaultName() const;

    /// What was last started, even when it has ended or was stopped; null after being disabled.
    const Entry* Current() const { return _current ? &_entries[*_current] : nullptr; }
    bool IsCurrent(std::string_view name) const { return _current && Current()->name == name; }
    bool IsAdvancing() const { return _isAdvancing; }

    /// Seconds into the current clip. It goes on growing while a clip loops.
    double Playhead() const { return _playhead; }

    /// Events before a later starting time are left out.
    void Start(std::string_view name, double time = 0);

    /// Events that a move forward passes are called at the next step; those that a move back passes are due again.
    void MovePlayhead(double time);
    void Halt();

private:
    virtual bool StartsOnEnable() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    void StartDefaultIfDue();
    void Step();
    void ShowPlayhead();
    void CallDueEvents(const AnimationClip& clip);
    void SetPlayhead(double time);
    void SkipEventsBeforePlayhead();

    std::vector<Entry> _entries;
    std::optional<std::size_t> _current;
    Pose _pose;
    double _playhead = 0;

    /// Events up to and including this time have been called.
    double _eventsCalledUntil = 0;

    /// Counts the starts, halts and moves back, so that a step can tell that an event took over.
    std::uint32_t _interruptions = 0;
    int _startFrame = 0;
    bool _isAdvancing = false;
    bool _usesRealTime = false;
};

} // namespace Olvane::Platform
