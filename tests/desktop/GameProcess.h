#pragma once

#include "tests/support/TemporaryFolder.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ravelmor
{

/// Polls until the condition holds. It throws after longer than the busiest machine would need.
void Await(const std::function<bool()>& condition, std::string_view what);

/// An executable of the game, started in the root folder. It is killed if it is still running when this goes.
class GameProcess
{
public:
    /// `settings` are arguments for `env`, such as "NAME=value" or "--unset=NAME".
    GameProcess(const std::filesystem::path& executable, std::vector<std::string> settings);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    pid_t Id() const { return _id; }

    /// Throws, with what it printed, when it has ended.
    void RequireRunning();

    /// As a shell would report it: above 128 for a signal.
    int AwaitExitCode();

    /// The lines of its standard error so far.
    std::vector<std::string> Complaints() const;

private:
    bool HasEnded();

    Olvane::Testing::TemporaryFolder _logs;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

} // namespace Ravelmor
