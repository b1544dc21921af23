#pragma once

#include "framework/Prelude.h"

#include <functional>
#include <string>

namespace Olvane::Engine
{

class Level;

/// Base of a named goal within a level. The level updates and pauses it, and fails it when the level ends first.
class Mission : public Referable
{
public:
    Mission(std::string name, Engine::Level& level, std::function<void()> missionEnded);

    Engine::Level* Level() const { return _level.Get(); }
    const std::string& Name() const { return _name; }
    bool HasBegun() const { return _hasBegun; }
    bool HasEnded() const { return _hasEnded; }
    bool HasSucceeded() const { return _hasSucceeded; }

    virtual void Begin();
    virtual void End(bool succeeded);
    virtual void Pause(bool /*pauseStatus*/) {}
    virtual void Update() {}

private:
    Ref<Engine::Level> _level;
    std::string _name;
    bool _hasBegun = false;
    bool _hasEnded = false;
    bool _hasSucceeded = false;
    std::function<void()> _missionEnded;
};

} // namespace Olvane::Engine
