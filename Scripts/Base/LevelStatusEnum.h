/*
 * Tells whether a run is still being played, won or lost.
 */
#pragma once

namespace Ravelmor
{

enum class LevelStatusEnum
{
    Playing,
    Victory,
    Defeat
};

} // namespace Ravelmor
