/*
 * Fills and drains a weapon's meter frame by frame, and announces when it starts, stops, resets
 * and fills. The state decides which way it moves: `StartCharging` and `StopCharging` set it, and
 * filling up or running empty puts it back to idle. `Initialize` brings back the values stored on
 * awakening, then applies overrides.
 */
#include "Scripts/Weapon/WeaponCharging.h"

#include "Scripts/Game/Overrides/ValuesOverrides.h"
#include "Scripts/Weapon/Weapon.h"
#include "platform/Core/Time.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void WeaponChargingValues::Serialize(Archive& archive)
{
    archive.Field("ChargingType", ChargingType);
    archive.Field("TotalChargingTime", TotalChargingTime);
    archive.Field("ElapsedChargingTime", ElapsedChargingTime);
    archive.Field("IsChargeable", IsChargeable);
    archive.Field("Progress", Progress);
    archive.Field("MaxProgress", MaxProgress);
    archive.Field("DischargingType", DischargingType);
    archive.Field("DischargingRate", DischargingRate);
    archive.Field("TotalDischargingTime", TotalDischargingTime);
    archive.Field("State", State);
}

void WeaponCharging::OnAwaken()
{
    BehaviourAware::OnAwaken();
    _weapon = Owner().Get<Weapon>();
    StoreInitialObjectValues();
}

void WeaponCharging::OnFrame()
{
    if (!_weapon->IsActivated())
        return;
    if (State == ChargingStateEnum::Charging)
        UpdateCharging(Time::FrameTime());
    else if (State == ChargingStateEnum::Discharging)
        UpdateDischarging(Time::FrameTime());
}

void WeaponCharging::Initialize()
{
    RestoreInitialObjectValues();
    ApplyOverrides();
}

void WeaponCharging::ApplyOverrides()
{
    if (const WeaponOverrides* overrides = _weapon->FindOverrides())
        TotalChargingTime = overrides->TotalChargingTime.value_or(TotalChargingTime);
}

void WeaponCharging::StoreInitialObjectValues()
{
    // Copies only the base struct, so the events and their subscribers are not part of what is
    // stored or restored.
    _initial = static_cast<const WeaponChargingValues&>(*this);
}

void WeaponCharging::RestoreInitialObjectValues()
{
    static_cast<WeaponChargingValues&>(*this) = _initial;
}

void WeaponCharging::UpdateCharging(float deltaTime)
{
    ElapsedChargingTime += deltaTime;
    // With a `TotalChargingTime` of 2, a step of 0.5 adds 0.25. A manual meter gains nothing here,
    // and the test against 0 avoids a division by zero.
    if (ChargingType == ChargingTypeEnum::TotalChargingTime && TotalChargingTime > 0)
        Progress += deltaTime / TotalChargingTime;
    if (Progress <= MaxProgress)
        return;
    Progress = MaxProgress;
    // Set before the event, so that a subscriber who starts charging again is not undone.
    State = ChargingStateEnum::Idle;
    ChargingDone.Raise();
}

void WeaponCharging::UpdateDischarging(float deltaTime)
{
    if (DischargingType == DischargingTypeEnum::TotalDischargingTime && TotalDischargingTime > 0)
        Progress -= deltaTime / TotalDischargingTime;
    if (Progress >= 0)
        return;
    Progress = 0;
    State = ChargingStateEnum::Idle;
}

void WeaponCharging::StartCharging()
{
    State = ChargingStateEnum::Charging;
    // The progress is kept, so charging resumes from what was left of the last charge.
    ElapsedChargingTime = 0;
    ChargingStarted.Raise();
}

void WeaponCharging::StopCharging()
{
    const bool drains = DischargingType == DischargingTypeEnum::TotalDischargingTime;
    State = drains ? ChargingStateEnum::Discharging : ChargingStateEnum::Idle;
    // `ResetCharging` raises its own event, so `ChargingReset` comes before `ChargingStopped`.
    if (DischargingType == DischargingTypeEnum::Clear)
        ResetCharging();
    ChargingStopped.Raise();
}

void WeaponCharging::ResetCharging()
{
    Progress = 0;
    ElapsedChargingTime = 0;
    State = ChargingStateEnum::Idle;
    ChargingReset.Raise();
}

void WeaponCharging::Charge(float value)
{
    if (ChargingType != ChargingTypeEnum::Manual && State != ChargingStateEnum::Charging)
        return;
    // `value` is in percent: with a `MaxProgress` of 2, a value of 25 adds 0.5.
    Progress += MaxProgress * value / 100;
    if (Progress <= MaxProgress)
        return;
    Progress = MaxProgress;
    ChargingDone.Raise();
}

} // namespace Ravelmor
