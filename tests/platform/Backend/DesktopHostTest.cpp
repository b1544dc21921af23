/*
 * Runs the desktop host from start to exit and checks its exit code and error output. RunAndExit
 * prepares the environment in a child process, starts the host with a callback and ends the
 * process with the host's code. One test sends a component through losing and regaining the
 * foreground and a termination signal; the other makes start-up fail in three ways.
 */
#include "platform/Backend/DesktopHost.h"
#include "platform/Core/Application.h"
#include "platform/Core/EngineLog.h"
#include "platform/Graphics/Material.h"
#include "platform/Scene/SceneObject.h"
#include "tests/support/TemporaryFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace Olvane::Testing
{

namespace
{

using namespace Platform;

/// Each run has a process of its own, since it changes the environment and takes signals.
class DesktopHostDeathTest : public testing::Test
{
protected:
    DesktopHostDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    [[noreturn]] void RunAndExit(const char* videoDriver, const std::function<void()>& start)
    {
        // The environment must be complete before the host starts. Without DISPLAY the x11 driver
        // finds no display, and the data folder keeps saved files out of the user's home.
        unsetenv("DISPLAY");
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("XDG_DATA_HOME", _home.Path().c_str(), 1);
        std::filesystem::current_path("/");

        const int exitCode = RunOnDesktop({.organization = "Tests", .product = "Game", .start = start});
        // _Exit runs no destructors, so the temporary folder has to be removed by hand first.
        std::filesystem::remove_all(_home.Path());
        std::_Exit(exitCode);
    }

private:
    TemporaryFolder _home;
};

/// Leaves the window, comes back, and has the process told to end.
class Wanderer final : public SceneComponent
{
    void OnStarted() override { StartRoutine(Wander()); }
    void OnDestroyed() override { EngineLog::Info("destroyed"); }

    static Routine Wander()
    {
        Application::Current().Paused.Subscribe([](bool paused) { EngineLog::Info(paused ? "away" : "back"); });
        // A frame passes after each event, so the host has relayed "away" before the focus
        // returns.
        for (const SDL_WindowEventID change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED})
        {
            SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
            SDL_PushEvent(&event);
            co_await Wait::NextFrame();
        }
        // The signal is expected to lead to an orderly quit: OnDestroyed still logs, and the exit
        // code is 0.
        std::raise(SIGTERM);
    }
};

TEST_F(DesktopHostDeathTest, RelaysTheBackgroundAndQuitsInOrderOnASignal)
{
    EXPECT_EXIT(RunAndExit("offscreen", [] { SceneObject::Create("wanderer").Add<Wanderer>(); }),
                testing::ExitedWithCode(0), "away.*back.*destroyed");
}

TEST_F(DesktopHostDeathTest, ExplainsAFailureInOneLine)
{
    const auto failed = testing::ExitedWithCode(1);
    // These patterns run from the start of the error output to its end, so anything beyond the one
    // line fails. The third failure arises in the start callback, with the offscreen driver that
    // the first test runs on.
    EXPECT_EXIT(RunAndExit("x11", [] {}), failed, "^Game: There is no display[^\n]*\n$");
    EXPECT_EXIT(RunAndExit("dummy", [] {}), failed, "^Game: Cannot open a window[^\n]*\n$");
    EXPECT_EXIT(RunAndExit("offscreen", [] { Material::FromShader("Gone"); }), failed,
                "^Game: [^\n]*Gone.frag is missing[^\n]*\n$");
}

} // namespace

} // namespace Olvane::Testing
