/*
 * Steers by choosing the `Target` that the base class approaches. `SelectTarget` moves on to
 * another waypoint when the time for the present one is up or when the alien is close enough to
 * it. Names are turned into scene objects at each change, and a failed lookup sends an ordered
 * patrol back to its first waypoint.
 */
#include "Scripts/Game/Alien/AI/PatrolActivity.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/GamePositions.h"
#include "platform/Core/Random.h"
#include "platform/Core/Time.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void PatrolActivity::Serialize(Archive& archive)
{
    ApproachTargetActivity::Serialize(archive);
    archive.Field("PatrolOrder", PatrolOrder);
    archive.Field("Waypoints", Waypoints);
    archive.Field("MinWaypointChangeTime", MinWaypointChangeTime);
    archive.Field("MaxWaypointChangeTime", MaxWaypointChangeTime);
}

void PatrolActivity::OnRun()
{
    ApproachTargetActivity::OnRun();
    _waypointChangeTime = 0;
    _currentWaypointIndex = 0;
    _targetDistance = 0;
    Target = nullptr;
}

void PatrolActivity::SelectTarget()
{
    if (Waypoints.empty())
    {
        Target = nullptr;
        return;
    }

    _waypointChangeTime -= Time::FrameTime();
    if (_waypointChangeTime <= 0)
    {
        // Arriving early does not draw a new time: if 12 seconds were drawn and the waypoint is
        // reached after 9, the next one gets the remaining 3.
        _waypointChangeTime = Random().Range(MinWaypointChangeTime, MaxWaypointChangeTime);
        SelectNextWaypoint();
    }

    if (!Target)
    {
        // With -1, an ordered patrol starts over at (-1 + 1) % count = 0.
        _currentWaypointIndex = -1;
        SelectNextWaypoint();
    }
    else if (_targetDistance < ProximityThreshold())
    {
        // Raised before the index moves on, since it reports the waypoint just reached.
        WaypointReached.Raise(CurrentWaypoint());
        SelectNextWaypoint();
    }
}

void PatrolActivity::SelectNextWaypoint()
{
    const auto count = static_cast<int>(Waypoints.size());
    // The list must not be empty here, or the remainder would divide by zero; `SelectTarget` sees
    // to that.
    _currentWaypointIndex =
        PatrolOrder == PatrolOrderEnum::Random ? Random().Range(0, count) : (_currentWaypointIndex + 1) % count;
    Target = _alien->Game().GamePositions->FindWaypointSafe(CurrentWaypoint());
}

const std::string& PatrolActivity::CurrentWaypoint() const
{
    return Waypoints.at(static_cast<std::size_t>(_currentWaypointIndex));
}

} // namespace Ravelmor
