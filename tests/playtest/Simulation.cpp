/*
 * Runs the game one frame at a time and derives the time from the frame count, so waits do not
 * depend on the real clock. RunFor, RunUntil and Press all advance through Step. Restart replaces
 * only the runtime: the frame and error counts carry on, and so does the store unless it is to be
 * emptied.
 */
#include "tests/playtest/Simulation.h"

#include "platform/Animation/AnimationPlayer.h"
#include "platform/Core/EngineLog.h"
#include "tests/driver/GameDriver.h"

#include <fmt/core.h>

namespace Ravelmor::Playtest
{

Simulation::Simulation(const Options& options) : _options(options)
{
    Start(options.screen);
}

void Simulation::Restart(glm::ivec2 display, Store store)
{
    // The old game goes first, so that nothing it may write on its way out outlives the removal of
    // the file. Removing a file that does not exist is no error.
    _runtime.reset();
    if (store == Store::Empty)
        std::filesystem::remove(_store.Path() / Content::PreferencesFileName(_options.edition));
    Start(display);
}

void Simulation::Start(glm::ivec2 display)
{
    _runtime.emplace(HostSettings{.resourcePath = RAVELMOR_RESOURCE_DIR,
                                  .persistentDataPath = _store.Path(),
                                  .preferencesFileName = Content::PreferencesFileName(_options.edition),
                                  .displaySize = display,
                                  .localTimeTicks = [this] { return std::int64_t{_options.seed} + _frames; }});
    // Both subscriptions come before Content::Start, so that errors during loading are counted
    // too.
    EngineLog::MessageLogged().Subscribe([this](const LogMessage& message) {
        if (message.type != LogType::Log && message.type != LogType::Warning)
            ReportError(fmt::format("{}: {}\n{}", NameOf(message.type), message.text, message.stackTrace));
    });
    AnimationPlayer::NameMissed().Subscribe([this](const AnimationPlayer& player, std::string_view name) {
        ReportError(fmt::format("{} has no animation named {}", player.ToString(), name));
    });
    Content::Start(_options.edition);
}

void Simulation::Step(double seconds)
{
    // Counted first, so an error in the very first frame is reported as frame 1.
    ++_frames;
    _runtime->RunFrame(seconds);
}

void Simulation::RunFor(double seconds)
{
    for (const double end = Seconds() + seconds; Seconds() < end;)
        Step();
}

void Simulation::RunUntil(const std::function<bool()>& condition, std::string_view what)
{
    constexpr double Patience = 15;
    // The condition is tested before any step, so one that already holds costs no frame. Otherwise
    // 15 seconds allow about 600 frames of 0.025.
    for (const double deadline = Seconds() + Patience; !condition(); Step())
        if (Seconds() > deadline)
            throw Stuck(fmt::format("waited in vain for {}", what));
}

void Simulation::AwaitButton(std::string_view button)
{
    RunUntil([&] { return GameDriver::CanTap(button); }, fmt::format("the button '{}'", button));
}

void Simulation::Press(std::string_view button)
{
    AwaitButton(button);
    GameDriver::TryTap(button);
    Step();
    Step();
}

void Simulation::Expect(bool holds, std::string_view claim)
{
    if (!holds)
        ReportError(fmt::format("Expected that {}", claim));
}

void Simulation::ReportError(std::string_view text)
{
    ++_errors;
    fmt::print(stderr, "frame {}: {}\n", _frames, text);
}

} // namespace Ravelmor::Playtest
