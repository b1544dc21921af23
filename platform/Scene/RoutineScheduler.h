#pragma once

#include "platform/Scene/SceneComponent.h"

#include <list>

namespace Olvane::Platform
{

/// Keeps the started Routines and resumes them, oldest first. One that has ended is only dropped between passes, so a
/// Routine may stop itself or destroy its owner.
class RoutineScheduler
{
public:
    RoutineId Start(SceneComponent& owner, Routine routine);
    /// False when the Routine had already ended.
    bool Stop(RoutineId id);

    /// False once it has finished, been stopped or lost its owner.
    bool IsRunning(RoutineId id) const;

    void ResumeFrameRoutines() { RunPass(false); }
    void ResumeEndOfFrameRoutines() { RunPass(true); }
    void Clear() { _entries.clear(); }

private:
    struct Entry
    {
        Routine routine;
        RoutineId id;
        Ref<SceneComponent> owner;
        std::uint32_t deactivationCount;
        std::uint64_t startedInPass;
        bool isStopped = false;

        bool HasEnded() const;
    };

    void RunPass(bool isEndOfFrame);
    static void ResumeIfDue(Entry& entry);

    std::list<Entry> _entries;
    std::uint64_t _pass = 0;
    std::uint64_t _lastId = 0;
};

} // namespace Olvane::Platform
