/*
 * Uses the object's own position as the spawn point and can draw a marker there.
 */
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"

#include "platform/Graphics/DebugDraw.h"
#include "platform/Scene/SceneObject.h"

namespace Ravelmor
{

Vector2 PointSpawnArea::GenerateSpawnPoint() const
{
    return Owner().Position();
}

void PointSpawnArea::DrawMarker() const
{
    constexpr float HalfCrossSize = 10;
    const Vector3 center = Owner().Position();
    // Each arm is drawn both ways from the centre: around (50, 50) the lines run (40, 40) to (60,
    // 60) and (60, 40) to (40, 60).
    for (const Vector3& arm : {Vector3(HalfCrossSize, HalfCrossSize, 0), Vector3(-HalfCrossSize, HalfCrossSize, 0)})
        DebugDraw::Line(center - arm, center + arm, Rgb(0x00FFFF));
}

} // namespace Ravelmor
