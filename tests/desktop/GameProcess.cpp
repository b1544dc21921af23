/*
 * Starts a program through env with its error output sent to a temporary file, and follows it
 * until it ends. HasEnded is the one place that collects the exit status; the destructor,
 * RequireRunning and AwaitExitCode all go through it. The destructor kills a process that is still
 * running and waits for it, so that none is left behind.
 */
#include "tests/desktop/GameProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace Ravelmor
{

void Await(const std::function<bool()>& condition, std::string_view what)
{
    using namespace std::chrono_literals;
    // The condition is tested before the first sleep, so one that already holds costs no delay.
    // After that it is polled every 50 ms for about three minutes.
    for (const auto deadline = std::chrono::steady_clock::now() + 3min; !condition(); std::this_thread::sleep_for(50ms))
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(fmt::format("Gave up waiting for {}.", what));
}

GameProcess::GameProcess(const std::filesystem::path& executable, std::vector<std::string> settings)
{
    settings.insert(settings.begin(), {"env", "--chdir=/"});
    settings.push_back(executable);
    // The extra element stays null and ends the argument list. The pointers lead into the strings
    // of settings, which must not change before the spawn.
    std::vector<char*> arguments(settings.size() + 1);
    for (std::size_t index = 0; index < settings.size(); ++index)
        arguments[index] = settings[index].data();

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (_logs.Path() / "stderr").c_str(), O_WRONLY | O_CREAT,
                                     S_IRWXU);
    const int error = posix_spawnp(&_id, "env", &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), executable);
}

GameProcess::~GameProcess()
{
    if (HasEnded())
        return;
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

void GameProcess::RequireRunning()
{
    if (HasEnded())
        throw std::runtime_error(fmt::format("The game has ended early:\n{}", fmt::join(Complaints(), "\n")));
}

int GameProcess::AwaitExitCode()
{
    Await([this] { return HasEnded(); }, "the game to end");
    return _exitCode.value();
}

std::vector<std::string> GameProcess::Complaints() const
{
    std::ifstream log(_logs.Path() / "stderr");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

bool GameProcess::HasEnded()
{
    // Once the status has been collected, waitpid must not run again, as the system may reuse the
    // id. Death by a signal becomes 128 plus its number, so SIGKILL, which is 9, gives 137.
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return _exitCode.has_value();
}

} // namespace Ravelmor
