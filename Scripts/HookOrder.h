#pragma once

/// The execution orders that the game depends on. Every other component runs at 0.
namespace Ravelmor::HookOrder
{

/// Stored values can be read only after it, and it makes the console a log sink before `App` builds its logger.
inline constexpr int Main = -1000;

/// The overrides drop every spawn area that the positions do not know yet.
inline constexpr int GamePositions = -300;

/// A wave must not see a death before the level has scored it, or a stage's last kill misses the save.
inline constexpr int Wave = -200;

/// Before its state machine and activities, which need its level, and before the bullets, so that all the kills of one
/// shot start their explosions in the same frame.
inline constexpr int Alien = -100;

} // namespace Ravelmor::HookOrder
