#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ravelmor
{

class RavelmorGame;
class TuningSelection;

/// One console command that inspects or edits the tuning overrides.
struct TuningCommand
{
    /// One use of a command, with all that it may work on.
    struct Call
    {
        const TuningCommand& command;

        /// Empty when there is none, or only white space.
        std::string argument;
        TuningSelection& selection;
        RavelmorGame& game;
    };

    std::string name;
    std::optional<std::string> help;

    /// Returns the reply, or throws an exception whose message is the reply.
    std::function<std::string(const Call&)> run;
};

/// All of them, in the order in which the help lists them.
std::vector<TuningCommand> MakeTuningCommands();

} // namespace Ravelmor
