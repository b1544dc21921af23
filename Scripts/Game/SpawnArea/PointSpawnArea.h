#pragma once

#include "Scripts/Game/SpawnArea/SpawnArea.h"

namespace Ravelmor
{

/// Spawns at its own position.
class PointSpawnArea final : public SpawnArea
{
public:
    Vector2 GenerateSpawnPoint() const override;

    /// Marks the point with a cross of debug lines, as an aid to laying out the play field.
    void DrawMarker() const;
};

} // namespace Ravelmor
