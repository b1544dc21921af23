#pragma once

#include "Scripts/Game/Alien/AI/ApproachTargetActivity.h"

#include <vector>

namespace Ravelmor
{

/// Flies from one named waypoint to another, moving on when it gets there or has tried for long enough.
class PatrolActivity : public ApproachTargetActivity
{
public:
    enum class PatrolOrderEnum
    {
        Ordered,
        Random
    };

    Event<const std::string&> WaypointReached;

    PatrolOrderEnum PatrolOrder = PatrolOrderEnum::Ordered;
    std::vector<std::string> Waypoints;
    float MinWaypointChangeTime = 10;
    float MaxWaypointChangeTime = 20;

    void Serialize(Archive& archive) override;

protected:
    void OnRun() override;
    std::string GetDefaultTitle() const override { return "Patrol"; }
    void SelectTarget() override;

    virtual void SelectNextWaypoint();

private:
    const std::string& CurrentWaypoint() const;

    float _waypointChangeTime = 0;
    int _currentWaypointIndex = 0;
};

} // namespace Ravelmor
