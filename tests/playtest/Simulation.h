#pragma once

#include "Scripts/Prelude.h"
#include "platform/Runtime/Runtime.h"
#include "tests/playtest/Options.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace Ravelmor::Playtest
{

/// The game does not go on as a player would expect it to.
class Stuck : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The real game on a simulated clock, with a temporary store. It prints and counts every error that is logged.
class Simulation
{
public:
    static constexpr double FrameLength = 0.025;

    enum class Store
    {
        Kept,
        Empty
    };

    /// Starts the game; the first frame shows the title.
    explicit Simulation(const Options& options);

    int Frames() const { return _frames; }
    double Seconds() const { return _frames * FrameLength; }
    int Errors() const { return _errors; }

    /// Quits, whatever is going on, and starts the game again on this display.
    void Restart(glm::ivec2 display, Store store);

    void Step(double seconds = FrameLength);
    void RunFor(double seconds);

    /// Throws `Stuck` when the condition does not come true within a few seconds.
    void RunUntil(const std::function<bool()>& condition, std::string_view what);

    /// Waits for a button to be within reach.
    void AwaitButton(std::string_view button);

    /// Waits for a button, taps it, and lets the game answer.
    void Press(std::string_view button);

    /// Counts an error unless the claim holds.
    void Expect(bool holds, std::string_view claim);

    /// Ends the game now, so that the errors of its last hooks are counted too.
    void Quit() { _runtime->Quit(); }

private:
    void Start(glm::ivec2 display);
    void ReportError(std::string_view text);

    Options _options;
    int _frames = 0;
    int _errors = 0;
    Olvane::Testing::TemporaryFolder _store;
    std::optional<Runtime> _runtime;
};

} // namespace Ravelmor::Playtest
