#pragma once

#include "Scripts/Game/GamePositions.h"

namespace Ravelmor::Content
{

/// Lays out the spawn areas, the waypoints and the planet's place, as Data/positions.json has them.
GamePositions& AddPositions(SceneObject& parent);

} // namespace Ravelmor::Content
