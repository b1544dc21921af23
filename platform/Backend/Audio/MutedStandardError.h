#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Olvane::Platform
{

/// Discards what is written to the standard error stream for as long as it lives.
class MutedStandardError
{
public:
    MutedStandardError()
    {
        if (_original >= 0 && _sink >= 0)
            dup2(_sink, STDERR_FILENO);
    }

    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

    ~MutedStandardError()
    {
        dup2(_original, STDERR_FILENO);
        close(_original);
        close(_sink);
    }

private:
    int _original = dup(STDERR_FILENO);
    int _sink = open("/dev/null", O_WRONLY);
};

} // namespace Olvane::Platform
