#pragma once

#include "platform/Core/Application.h"

namespace Olvane::Platform
{

/// One life of the engine, from a clean slate to the last destruction hook. Only one exists at a time. It has no loop
/// and no clock of its own: a host, or a test, installs the devices it has and calls `RunFrame`.
class Runtime
{
public:
    explicit Runtime(HostSettings host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// One frame, `elapsed` seconds of real time after the last.
    void RunFrame(double elapsed);

    /// The quit notification, every disable hook, every destruction hook, then a flush of the preferences. The
    /// destructor does it when nobody has.
    void Quit();

private:
    bool _hasQuit = false;
};

} // namespace Olvane::Platform
