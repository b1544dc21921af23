#pragma once

namespace Ravelmor::Playtest
{

/// Whoever holds the screen while a stage runs. It may look at the scene, but it acts only through touches and keys.
class Player
{
public:
    virtual ~Player() = default;

    /// Called before each frame of play.
    virtual void Act() = 0;

    /// A page or a dialog has come up: any finger that is still down must be lifted.
    virtual void LetGo() {}
};

/// Watches the planet fall.
class IdlePlayer final : public Player
{
public:
    void Act() override {}
};

} // namespace Ravelmor::Playtest
