/*
 * Blends two positions by one random factor: 0.25 between (0, 0) and (100, 40) gives (25, 10).
 */
#include "Scripts/Game/SpawnArea/LineSpawnArea.h"

#include "platform/Core/Random.h"
#include "platform/Scene/SceneObject.h"

namespace Ravelmor
{

Vector2 LineSpawnArea::GenerateSpawnPoint() const
{
    return glm::mix(Vector2(A->Position()), Vector2(B->Position()), Random().Value());
}

} // namespace Ravelmor
