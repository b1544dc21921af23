#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Olvane::Platform
{

/// What a Routine waits for, as in `co_await Wait::RealSeconds(2)`. Every wait suspends, even one that is already over.
class Wait
{
public:
    static Wait NextFrame();

    /// Resumes after the frame has been drawn.
    static Wait EndOfFrame();

    /// Real time, whatever the time scale.
    static Wait RealSeconds(double seconds);

    /// The predicate is asked once a frame.
    static Wait Until(std::function<bool()> predicate);

    bool IsForEndOfFrame() const { return _isForEndOfFrame; }
    bool IsOver() const;

private:
    bool _isForEndOfFrame = false;
    int _frame = 0;
    double _realTime = 0;
    std::function<bool()> _predicate;
};

/// Names a started Routine, so that it can be stopped.
enum class RoutineId : std::uint64_t
{
    None = 0
};

/// Work that spreads over frames, written as a coroutine and handed to `SceneComponent::StartRoutine`. Take its
/// arguments by value, and never make one from a capturing lambda: both would be gone by the time it resumes.
class [[nodiscard]] Routine
{
public:
    // NOLINTBEGIN(readability-identifier-naming): the language looks these names up.
    struct promise_type
    {
        Wait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next)
        {
            wait = std::move(next);
            return {};
        }
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine();

    /// Runs up to the next wait or the end. An exception that escapes the Routine ends it and comes out here.
    void Resume();

    bool IsDone() const { return _coroutine.done(); }
    const Wait& CurrentWait() const { return _coroutine.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

} // namespace Olvane::Platform
