/*
 * Builds the waits that a coroutine suspends on and runs the coroutine from one wait to the next.
 * A Wait combines a frame, a time and a predicate, and each factory sets just the part it needs.
 */
#include "platform/Scene/Routine.h"

#include "platform/Core/Time.h"

namespace Olvane::Platform
{

Wait Wait::NextFrame()
{
    Wait wait;
    wait._frame = Time::FrameCount() + 1;
    return wait;
}

Wait Wait::EndOfFrame()
{
    Wait wait;
    wait._isForEndOfFrame = true;
    return wait;
}

Wait Wait::RealSeconds(double seconds)
{
    // Frame times that add up to exactly the delay must not miss it by a rounding error.
    constexpr double Slack = 1e-6;

    Wait wait;
    wait._realTime = Time::RealTime() + seconds - Slack;
    return wait;
}

Wait Wait::Until(std::function<bool()> predicate)
{
    Wait wait;
    wait._predicate = std::move(predicate);
    return wait;
}

bool Wait::IsOver() const
{
    // The predicate comes last, so it is not asked before the frame and the time have been
    // reached. An empty one counts as met.
    return Time::FrameCount() >= _frame && Time::RealTime() >= _realTime && (!_predicate || _predicate());
}

Routine::~Routine()
{
    // The handle is null after a move, which leaves the coroutine frame to its new owner.
    if (_coroutine)
        _coroutine.destroy();
}

void Routine::Resume()
{
    _coroutine.resume();
    // The promise holds what escaped the coroutine, which by then is suspended at its end and must
    // not be resumed again. The exchange clears it, so it is thrown once.
    if (const std::exception_ptr failure = std::exchange(_coroutine.promise().failure, nullptr))
        std::rethrow_exception(failure);
}

} // namespace Olvane::Platform
