/*
 * Alternates between two states, using two repeating activities as timers. Entering patrol draws
 * how long the shields stay up; `TurnOffShieldsActivity` then executes, drops them and enters the
 * batch state. There `TurnOnShieldsActivity` is scheduled in the same way and leads back through
 * `RaiseShields`.
 */
#include "Scripts/Game/Alien/AI/ShieldCycleBossFSM.h"

#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Overrides/AlienOverrides.h"
#include "platform/Core/Random.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

namespace
{

/// Makes the activity's next run execute for the first time after a random number of seconds.
void ScheduleBetween(RepeatingActivity& activity, float min, float max)
{
    const float seconds = Random().Range(min, max);
    // The delay sets the first execution, the interval those after it. A draw of 5 from the range
    // 4 to 6 makes the activity due 5 seconds into its run.
    activity.SetInterval(seconds);
    activity.SetFirstExecuteDelay(seconds);
}

} // namespace

void ShieldCycleBossFSM::Serialize(Archive& archive)
{
    archive.Field("ShieldOnDurationMin", ShieldOnDurationMin);
    archive.Field("ShieldOnDurationMax", ShieldOnDurationMax);
    archive.Field("ShieldOffDurationMin", ShieldOffDurationMin);
    archive.Field("ShieldOffDurationMax", ShieldOffDurationMax);
}

void ShieldCycleBossFSM::OnAwaken()
{
    BossFSM::OnAwaken();
    RunDuring(*_patrolState, *SpawnAliensLoopActivity);
    // The length has to be drawn before the activity first asks whether it is due, or it would
    // still go by the length of an earlier phase.
    _patrolState->Entered.Subscribe(
        [this] { ScheduleBetween(*TurnOffShieldsActivity, ShieldOnDurationMin, ShieldOnDurationMax); });
    RunDuring(*_patrolState, *TurnOffShieldsActivity);
    TurnOffShieldsActivity->Executed.Subscribe(this, &ShieldCycleBossFSM::DropShields);

    _spawnAlienBatchState = &CreateAndAddState("Spawn Alien Batch");
    RunDuring(*_spawnAlienBatchState, *SpawnAlienBatchActivity);
    _spawnAlienBatchState->Entered.Subscribe(
        [this] { ScheduleBetween(*TurnOnShieldsActivity, ShieldOffDurationMin, ShieldOffDurationMax); });
    RunDuring(*_spawnAlienBatchState, *TurnOnShieldsActivity);
    // `RaiseShields` is virtual and a member pointer keeps that, so for the last boss this calls
    // the version in `Boss04FSM`.
    TurnOnShieldsActivity->Executed.Subscribe(this, &ShieldCycleBossFSM::RaiseShields);
}

void ShieldCycleBossFSM::ApplyOverrides()
{
    // A record of another type is ignored. `Boss04FSM` inherits this method, so it reads its
    // values from the same record type.
    const auto* overrides = dynamic_cast<const Boss02Overrides*>(_alien->FindOverrides());
    if (overrides == nullptr)
        return;
    ShieldOnDurationMin = overrides->ShieldOnDuration.Min.value_or(ShieldOnDurationMin);
    ShieldOnDurationMax = overrides->ShieldOnDuration.Max.value_or(ShieldOnDurationMax);
    ShieldOffDurationMin = overrides->ShieldOffDuration.Min.value_or(ShieldOffDurationMin);
    ShieldOffDurationMax = overrides->ShieldOffDuration.Max.value_or(ShieldOffDurationMax);
    if (overrides->SpawnAliensCount)
        SpawnAlienBatchActivity->SpawnData.TotalCount = *overrides->SpawnAliensCount;
}

void ShieldCycleBossFSM::DropShields()
{
    SetShields(false);
    SetCurrentState(_spawnAlienBatchState);
}

void ShieldCycleBossFSM::RaiseShields()
{
    SetShields(true);
    SetCurrentState(_patrolState);
}

void ShieldCycleBossFSM::OnAlienExploding()
{
    // Here the shields are not tied to leaving patrol, so a boss that dies on patrol would keep
    // them up through its explosion without the call below.
    BossFSM::OnAlienExploding();
    SetShields(false);
}

} // namespace Ravelmor
