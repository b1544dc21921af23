#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/HookOrder.h"
#include "Scripts/Prelude.h"
#include "platform/Scene/SceneObject.h"

#include <map>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{
class Camera;
} // namespace Olvane::Platform

namespace Ravelmor
{

class LineSpawnArea;
class PointSpawnArea;
class SpawnArea;

/// The named places of the play field. Its direct children are laid out on the screen, and at every level load each is
/// moved to the world point under its screen position.
class GamePositions final : public SceneComponent
{
public:
    std::vector<Ref<PointSpawnArea>> SpawnPoints;
    std::vector<Ref<LineSpawnArea>> SpawnLines;
    std::vector<Ref<LineSpawnArea>> RetreatLines;

    /// Their names must differ.
    std::vector<Ref<SceneObject>> Waypoints;
    Ref<SceneObject> PlanetPosition;

    int ExecutionOrder() const override { return HookOrder::GamePositions; }

    /// The active spawn areas below this object, collected on the first frame.
    const std::vector<Ref<SpawnArea>>& SpawnAreas() const { return _spawnAreas; }

    SpawnArea* FindSpawnArea(std::string_view name) const;
    SceneObject* FindWaypointSafe(std::string_view name) const;

    /// Throws `KeyNotFoundException` for an unknown name.
    SceneObject& FindWaypoint(std::string_view name) const;

    void TransformPositionsToWorldSpace(const Camera& camera);

    /// Converts the children of this name again, so that a new override takes effect in the running level.
    void SetSpawnPointPosition(std::string_view name);

    /// The world point under a screen position, at depth `z`, rounded to whole units.
    static Vector3 ConvertFromScreenSpaceToWorldSpace(Vector3 position, const Camera& camera, float z);

private:
    struct InitialPosition
    {
        Ref<SceneObject> child;
        Vector3 position;
    };

    void OnAwaken() override;
    void OnStarted() override;
    void TransformPositionToWorldSpace(SceneObject& child, const Camera& camera);
    void RewindToScreenPosition(SceneObject& child);

    LazyGame _game;
    std::vector<Ref<SpawnArea>> _spawnAreas;
    std::map<std::string, Ref<SceneObject>, std::less<>> _waypointsByName;
    std::vector<InitialPosition> _initialPositions;
};

} // namespace Ravelmor
