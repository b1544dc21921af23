/*
 * Starts Routines at once and resumes them in later passes, one kind of pass for frame waits and
 * another for the end of the frame. Stopping merely marks an entry; RunPass removes the ended ones
 * after its walk, so the list nodes stay put while Routines run.
 */
#include "platform/Scene/RoutineScheduler.h"

#include "platform/Core/EngineLog.h"
#include "platform/Scene/SceneObject.h"

#include <algorithm>

namespace Olvane::Platform
{

bool RoutineScheduler::Entry::HasEnded() const
{
    // The owner is tested before it is used. Comparing the counts also ends a Routine whose object
    // was deactivated and activated again since the start.
    return isStopped || routine.IsDone() || !owner || !owner->Owner().IsActiveInScene() ||
           owner->Owner().DeactivationCount() != deactivationCount;
}

RoutineId RoutineScheduler::Start(SceneComponent& owner, Routine routine)
{
    // The first id is 1, so RoutineId::None matches no entry.
    const RoutineId id{++_lastId};
    Entry& entry =
        _entries.emplace_back(Entry{std::move(routine), id, owner, owner.Owner().DeactivationCount(), _pass});
    RunGuarded([&] { entry.routine.Resume(); }, &owner);
    entry.isStopped = entry.HasEnded();
    return id;
}

bool RoutineScheduler::Stop(RoutineId id)
{
    const auto entry = std::ranges::find(_entries, id, &Entry::id);
    if (entry == _entries.end() || entry->HasEnded())
        return false;
    entry->isStopped = true;
    return true;
}

bool RoutineScheduler::IsRunning(RoutineId id) const
{
    return std::ranges::any_of(_entries, [id](const Entry& entry) { return entry.id == id && !entry.HasEnded(); });
}

void RoutineScheduler::RunPass(bool isEndOfFrame)
{
    ++_pass;
    for (Entry& entry : _entries)
    {
        const bool isWaitingHere = !entry.HasEnded() && entry.routine.CurrentWait().IsForEndOfFrame() == isEndOfFrame;
        // A Routine started during this pass is appended to the list being walked and would be
        // reached too. One started in pass 5 is first resumed in pass 6.
        if (isWaitingHere && entry.startedInPass != _pass)
            RunGuarded([&] { ResumeIfDue(entry); }, entry.owner.Get());
    }
    _entries.remove_if(std::mem_fn(&Entry::HasEnded));
}

void RoutineScheduler::ResumeIfDue(Entry& entry)
{
    try
    {
        // IsOver may call a predicate that stops this Routine or destroys its owner, so HasEnded
        // has to be asked afterwards.
        if (entry.routine.CurrentWait().IsOver() && !entry.HasEnded())
            entry.routine.Resume();
    }
    catch (...)
    {
        // Otherwise a predicate that throws would do so again every frame.
        entry.isStopped = true;
        throw;
    }
}

} // namespace Olvane::Platform
