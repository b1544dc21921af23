#pragma once

#include "tests/playtest/Options.h"

#include <map>
#include <set>

namespace Olvane::Platform
{
class GlesDevice;
} // namespace Olvane::Platform

namespace Ravelmor
{
class Alien;
class Stage;
} // namespace Ravelmor

namespace Ravelmor::Playtest
{

/// Saves pictures through real GL, and draws no other frames. Without a folder to save them in, it does nothing.
class Photographer
{
public:
    /// The engine must be running.
    explicit Photographer(const Options& options);

    bool IsWanted() const { return _device != nullptr; }

    /// Pictures the screen as it is, unless it has taken a picture of that name before.
    void Take(const std::string& name);

    /// Called after each frame of play. It pictures each stage's banner, a shot in each wave, each boss's moods and
    /// the first use of each weapon.
    void WatchPlay();

private:
    void WatchWave(const Stage& stage);
    void WatchBoss(const Alien& boss, const std::string& prefix);
    void WatchWeapons();

    /// Takes the picture once the scene has lasted for `seconds` on end.
    void TakeAfter(float seconds, bool isOn, const std::string& name);

    std::filesystem::path _folder;
    Olvane::Platform::GlesDevice* _device = nullptr;
    std::set<std::string> _taken;
    std::map<std::string, float> _sceneLengths;
};

} // namespace Ravelmor::Playtest
