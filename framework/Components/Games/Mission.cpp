/*
 * Tracks whether a mission has begun, ended and succeeded; `Begin` clears the last result, so the
 * mission can run again.
 */
#include "framework/Components/Games/Mission.h"

#include "framework/Components/Games/Level.h"

namespace Olvane::Engine
{

Mission::Mission(std::string name, Engine::Level& level, std::function<void()> missionEnded)
    : _level(level), _name(std::move(name)), _missionEnded(std::move(missionEnded))
{
}

void Mission::Begin()
{
    if (_hasBegun)
        return;
    _hasBegun = true;
    _hasEnded = false;
    _hasSucceeded = false;
}

void Mission::End(bool succeeded)
{
    if (_hasEnded)
        return;
    _hasBegun = false;
    _hasEnded = true;
    _hasSucceeded = succeeded;
    // Comes last so that the callback sees the final flags.
    if (_missionEnded)
        _missionEnded();
}

} // namespace Olvane::Engine
