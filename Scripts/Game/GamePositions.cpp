/*
 * Finds waypoints and spawn areas by name and turns the screen layout of the direct children into
 * world positions. The waypoints are indexed on awakening, but the list of spawn areas stays empty
 * until the start. Both conversion entry points take a child through the same steps: rewind to its
 * remembered screen position, apply a stored override, project through the camera.
 */
#include "Scripts/Game/GamePositions.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/SpawnArea/SpawnArea.h"
#include "Scripts/Utility/Helpers.h"
#include "platform/Core/RefList.h"
#include "platform/Graphics/Camera.h"
#include "platform/UI/LayoutRect.h"

#include <fmt/format.h>

namespace Ravelmor
{

void GamePositions::OnAwaken()
{
    for (const Ref<SceneObject>& waypoint : Waypoints)
        if (!_waypointsByName.emplace(waypoint->Name(), waypoint).second)
            throw ArgumentException(fmt::format("Two waypoints are named '{}'.", waypoint->Name()), "Waypoints");
}

void GamePositions::OnStarted()
{
    _spawnAreas = ToRefs(Owner().FindAllInChildren<SpawnArea>());
}

SpawnArea* GamePositions::FindSpawnArea(std::string_view name) const
{
    return FindNamed(_spawnAreas, name);
}

SceneObject* GamePositions::FindWaypointSafe(std::string_view name) const
{
    const auto found = _waypointsByName.find(name);
    return found != _waypointsByName.end() ? found->second.Get() : nullptr;
}

SceneObject& GamePositions::FindWaypoint(std::string_view name) const
{
    SceneObject* waypoint = FindWaypointSafe(name);
    if (waypoint == nullptr)
        throw KeyNotFoundException(std::string(name));
    return *waypoint;
}

void GamePositions::TransformPositionsToWorldSpace(const Camera& camera)
{
    for (SceneObject* child : Owner().Children())
        TransformPositionToWorldSpace(*child, camera);
}

void GamePositions::SetSpawnPointPosition(std::string_view name)
{
    const RavelmorLevel* level = _game->RavelmorLevel();
    const Camera* camera = level != nullptr ? level->Camera() : nullptr;
    // Without a level or a camera nothing moves; the override is still read by the next full
    // conversion.
    if (camera == nullptr)
        return;
    // The loop does not stop at a match, so children that share the name are all converted.
    for (SceneObject* child : Owner().Children())
        if (child->Name() == name)
            TransformPositionToWorldSpace(*child, *camera);
}

Vector3 GamePositions::ConvertFromScreenSpaceToWorldSpace(Vector3 position, const Camera& camera, float z)
{
    // Only x and y of the projection are kept, and `z` replaces the depth before rounding.
    return Helpers::RoundVectorValues({Vector2(camera.ScreenToWorld(position)), z});
}

void GamePositions::TransformPositionToWorldSpace(SceneObject& child, const Camera& camera)
{
    // This has to come first: after an earlier conversion the child holds a world position, which
    // the camera would otherwise take for a screen position.
    RewindToScreenPosition(child);
    const SpawnPointOverrides* overrides =
        _game->Overrides->GetSpawnPointOverrides(child.Name(), /*createIfNotExist=*/false);
    // The override is a layout position, so it is applied before the child's position is read and
    // projected below.
    if (const auto position = overrides != nullptr ? overrides->GetPosition() : std::nullopt)
        child.Get<LayoutRect>().SetAnchoredPosition(*position);
    child.SetPosition(ConvertFromScreenSpaceToWorldSpace(child.Position(), camera, 0));
}

// Every conversion starts from the position that the first one found, so that repeated loads do not drift.
void GamePositions::RewindToScreenPosition(SceneObject& child)
{
    for (const InitialPosition& initial : _initialPositions)
    {
        if (initial.child.Get() == &child)
        {
            child.SetPosition(initial.position);
            return;
        }
    }
    // On the first conversion the child still stands where it was laid out, so its position is
    // recorded and left as it is.
    _initialPositions.push_back({child, child.Position()});
}

} // namespace Ravelmor
