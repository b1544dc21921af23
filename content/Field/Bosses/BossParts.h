#pragma once

#include "Scripts/Game/Alien/AI/PatrolActivity.h"
#include "Scripts/Game/Alien/AI/RetreatActivity.h"
#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"
#include "content/Field/Hull.h"

/// What the four bosses have in common.
namespace Ravelmor::Content
{

/// The numbers of the boss that this Template is named after.
DataNode BossData(const SceneObject& root);

/// Gives a boss its numbers, its hull, its health bar and its death throes. Its batches spread across `size`.
void DressBoss(Alien& boss, const HullLook& look, Vector2 size);

template <class T>
T& AddBoss(SceneObject& root, const HullLook& look, Vector2 size)
{
    T& boss = root.Add<T>();
    DressBoss(boss, look, size);
    return boss;
}

/// A state machine that patrols and retreats. The caller adds the activities that set its boss apart.
template <class Machine>
Machine& AddBossMind(Alien& boss, const DataNode& data)
{
    auto& machine = boss.Owner().Add<Machine>();
    if (data.Has("Machine"))
        data["Machine"].ReadInto(machine);
    machine.PatrolActivity = AddActivity<PatrolActivity>(boss, data, "Patrol");
    machine.RetreatActivity = AddActivity<RetreatActivity>(boss, data, "Retreat");
    return machine;
}

/// The whole mind of a boss that drops its shield for each batch.
template <class Machine>
void AddShieldCycle(Alien& boss, const DataNode& data)
{
    auto& machine = AddBossMind<Machine>(boss, data);
    machine.SpawnAliensLoopActivity = AddActivity<SpawnAliensActivity>(boss, data, "Escorts");
    machine.SpawnAlienBatchActivity = AddActivity<SpawnAliensActivity>(boss, data, "Batch");
    machine.TurnOnShieldsActivity = AddActivity<RepeatingActivity>(boss, data, "ShieldsOn");
    machine.TurnOffShieldsActivity = AddActivity<RepeatingActivity>(boss, data, "ShieldsOff");
}

} // namespace Ravelmor::Content
