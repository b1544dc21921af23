#pragma once

#include "Scripts/Game/SpawnArea/SpawnArea.h"

namespace Ravelmor
{

/// Spawns anywhere on the segment between two objects.
class LineSpawnArea final : public SpawnArea
{
public:
    Ref<SceneObject> A;
    Ref<SceneObject> B;

    Vector2 GenerateSpawnPoint() const override;
};

} // namespace Ravelmor
