// Plays the real game from the title on, far faster than real time. The last line that it prints is the result, as
// JSON.

#include "platform/Core/Exceptions.h"
#include "tests/playtest/Marksman.h"
#include "tests/playtest/MonkeyRun.h"
#include "tests/playtest/Playthrough.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace Ravelmor::Playtest
{

namespace
{

std::unique_ptr<Player> CreatePlayer(const Options& options)
{
    // The game's generator starts from the seed itself, and the two must not draw the same numbers.
    const std::uint32_t seed = ~options.seed;
    if (options.player == "idle")
        return std::make_unique<IdlePlayer>();
    if (options.player == "casual")
        return std::make_unique<Marksman>(CasualSkill, seed);
    if (options.player == "expert")
        return std::make_unique<Marksman>(ExpertSkill, seed);
    throw ArgumentException(fmt::format("there is no player named '{}'", options.player));
}

Result Play(Simulation& simulation, const Options& options)
{
    if (options.player == "monkey")
        return MonkeyRun(simulation, options).Play();
    return Playthrough(simulation, options).Play(*CreatePlayer(options));
}

bool RunPlaytest(const Options& options)
{
    const auto start = std::chrono::steady_clock::now();
    Simulation simulation(options);
    const Result result = Play(simulation, options);
    simulation.Quit();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

    fmt::print(R"({{"outcome": "{}", "stage": {}, "score": {}, "frames": {}, "errors": {}, "seconds": {:.3f}}})"
               "\n",
               result.outcome, result.stage, result.score, result.frames, simulation.Errors(), seconds.count());
    return result.outcome != "stuck" && simulation.Errors() == 0;
}

} // namespace

} // namespace Ravelmor::Playtest

int main(int argc, char** argv)
{
    using namespace Ravelmor::Playtest;
    try
    {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        return RunPlaytest(Options::Parse(arguments)) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const Olvane::Platform::ArgumentException& mistake)
    {
        fmt::print(stderr, "{}\n{}\n", mistake.what(), Options::Usage);
    }
    catch (const std::exception& failure)
    {
        fmt::print(stderr, "{}\n", failure.what());
    }
    return EXIT_FAILURE;
}
